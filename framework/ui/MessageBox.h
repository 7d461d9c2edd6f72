#pragma once
#include <string>

// Shows text in a modal box with one OK button and returns when the user
// closes it. A long text scrolls inside a box that fits on the screen; a
// text of more than a megabyte shows its beginning and its end, with a line
// between them that says how much was left out (framework/BoundedText.h),
// and a line longer than 8 KiB shows in pieces. Bytes that are no part of a
// UTF-8 character show as U+FFFD.
void MessageBox(const std::string& text);

// The title of every message box from now on; until it is set, the
// application's name.
void SetMessageBoxTitle(const std::string& title);
