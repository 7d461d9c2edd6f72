#pragma once
// Text helpers. Texts are UTF-8; every count and position is in characters
// (Unicode code points), never in bytes.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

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

// Whether the byte continues a character that an earlier byte began
// (10xxxxxx): a text may be cut anywhere but before such a byte.
bool IsContinuationByte(char byte);

// The character that begins at byte offset at of s, and the number of bytes
// it takes (fewer when s ends inside it).
std::pair<char32_t, std::size_t> CodePointAt(std::string_view s, std::size_t at);

// The number of bytes of the character whose UTF-8 form begins with lead:
// 1 to 4, or 0 for a byte that begins no character (a continuation byte,
// 0xC0 and 0xC1, which begin only overlong forms, and 0xF5 to 0xFF).
std::size_t EncodedLength(char lead);

// How many bytes of s, from byte offset from, form valid UTF-8: shortest
// forms only, no surrogates, nothing beyond U+10FFFF.
std::size_t ValidUtf8Length(std::string_view s, std::size_t from = 0);

// Whether s is valid UTF-8 throughout.
bool IsValidUtf8(std::string_view s);

// s as valid UTF-8: each byte that is no part of a character becomes U+FFFD
// (the replacement character), the rest stays. Takes time linear in s.
std::string ValidUtf8(std::string_view s);

// The C0 and C1 control characters and DEL.
bool IsControlCharacter(char32_t c);

}  // namespace text
