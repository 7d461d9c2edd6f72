#pragma once
#include <string>

namespace ravelock {

// How the sponsor file is written when the folder already has one.
enum class SponsorFileMode {
    // Replaced with the current sponsor link (updates).
    Rewrite,
    // Left as it is (new repositories).
    Keep,
};

// The sponsor file's one line: a custom funding link, with no line end. The
// link is escaped for a YAML double-quoted text so the file always parses.
std::string FundingFileContent(const std::string& sponsorLink);

}  // namespace ravelock
