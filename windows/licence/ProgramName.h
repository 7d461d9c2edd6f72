#pragma once
#include <string>

// The program's name as both Help windows show it: the running executable's
// display name less its last four characters (".exe" on Windows).
std::string ProgramName();

// The rule itself. A name of fewer than four characters gives the empty name.
std::string ProgramNameFrom(const std::string& displayName);
