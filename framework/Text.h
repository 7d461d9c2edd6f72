#pragma once
// Text helpers. Texts are UTF-8; every count and position is in characters
// (Unicode code points), never in bytes.
#include <cstdint>
#include <string>

namespace text {

// The platform's line end: "\r\n" on Windows, "\n" elsewhere.
std::string EndOfLine();

// Number of characters in s.
std::int64_t Length(const std::string& s);

// The first count characters of s (all of s when it is shorter; the empty
// text when count is not positive).
std::string Left(const std::string& s, std::int64_t count);

// count characters of s from the 1-based position start, fewer when s ends
// first. A count that is not positive gives the empty text.
std::string Mid(const std::string& s, std::int64_t start, std::int64_t count);

// s without white space at either end; white space inside stays.
std::string Trim(const std::string& s);

// Plain decimal digits of n, without locale formatting.
std::string ToString(std::int64_t n);

}  // namespace text
