#pragma once
#include <string>

namespace System {
// Opens the address in the default web browser.
void GotoURL(const std::string& address);

// The full native path of the program that a command interpreter would start
// for name, searched for in the folders of the PATH variable (on Windows with
// each extension of PATHEXT in turn); empty when there is none. Only entries
// that are absolute paths count: an empty or relative entry would find a
// program in whatever folder is current when it runs.
std::string FindProgram(const std::string& name);
}  // namespace System
