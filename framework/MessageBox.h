#pragma once
#include <string>

// Shows text in a modal box with one OK button and returns when the user
// closes it. A long text scrolls inside a box that fits on the screen.
void MessageBox(const std::string& text);
