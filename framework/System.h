#pragma once
#include <string>

namespace System {
// Opens the address in the default web browser.
void GotoURL(const std::string& address);
}  // namespace System
