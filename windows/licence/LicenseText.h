#pragma once
#include <string>

// The donationware terms: 22 lines joined by the platform's line end, with
// none after the last.
std::string LicenseText(const std::string& programName);
