#include "framework/base/Text.h"

#include <QString>

#include <algorithm>

namespace {

// Byte offset of the character that follows the first `characters`
// characters of s from byte offset `from`; s.size() when s ends first.
std::size_t OffsetAfter(const std::string& s, std::int64_t characters, std::size_t from = 0)
{
    for (std::size_t offset = from; offset < s.size(); ++offset) {
        if (!text::IsContinuationByte(s[offset]) && characters-- == 0) {
            return offset;
        }
    }
    return s.size();
}

}  // namespace

namespace text {

std::string EndOfLine()
{
#ifdef _WIN32
    return "\r\n";
#else
    return "\n";
#endif
}

std::int64_t Length(const std::string& s)
{
    std::int64_t count = 0;
    for (char byte : s) {
        // Every character starts with a byte that does not continue one.
        count += IsContinuationByte(byte) ? 0 : 1;
    }
    return count;
}

std::string Left(const std::string& s, std::int64_t count)
{
    return Mid(s, 1, count);
}

std::string Mid(const std::string& s, std::int64_t start, std::int64_t count)
{
    if (count <= 0) {
        return {};
    }
    // A start before the first character counts as the first.
    const std::size_t begin = OffsetAfter(s, std::max<std::int64_t>(start, 1) - 1);
    return s.substr(begin, OffsetAfter(s, count, begin) - begin);
}

std::string Trim(const std::string& s)
{
    // QString knows which characters Unicode counts as white space.
    return QString::fromStdString(s).trimmed().toStdString();
}

std::string ToString(std::int64_t n)
{
    return std::to_string(n);
}

bool IsContinuationByte(char byte)
{
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

std::pair<char32_t, std::size_t> CodePointAt(std::string_view s, std::size_t at)
{
    const auto lead = static_cast<unsigned char>(s[at]);
    const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    char32_t codePoint = length == 1 ? lead : lead & (0x7F >> length);
    for (std::size_t i = 1; i < length && at + i < s.size(); ++i) {
        codePoint = (codePoint << 6) | (static_cast<unsigned char>(s[at + i]) & 0x3F);
    }
    return {codePoint, std::min(length, s.size() - at)};
}

std::size_t EncodedLength(char lead)
{
    const auto byte = static_cast<unsigned char>(lead);
    return byte < 0x80   ? 1
           : byte < 0xC2 ? 0
           : byte < 0xE0 ? 2
           : byte < 0xF0 ? 3
           : byte < 0xF5 ? 4
                         : 0;
}

std::size_t ValidUtf8Length(std::string_view s, std::size_t from)
{
    std::size_t at = from;
    while (at < s.size()) {
        if (static_cast<unsigned char>(s[at]) < 0x80) {
            ++at;
            continue;
        }
        const std::size_t length = EncodedLength(s[at]);
        if (length == 0 || s.size() - at < length) break;
        if (!std::all_of(s.begin() + at + 1, s.begin() + at + length, IsContinuationByte)) break;
        // The smallest character that needs each length; a smaller one there is an overlong form.
        constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
        const char32_t c = CodePointAt(s, at).first;
        if (c < kSmallest[length] || (c >= 0xD800 && c <= 0xDFFF) || c > 0x10FFFF) break;
        at += length;
    }
    return at - from;
}

bool IsValidUtf8(std::string_view s)
{
    return ValidUtf8Length(s) == s.size();
}

std::string ValidUtf8(std::string_view s)
{
    std::string valid;
    valid.reserve(s.size());
    for (std::size_t at = 0; at < s.size();) {
        const std::size_t length = ValidUtf8Length(s, at);
        valid.append(s.substr(at, length));
        at += length;
        if (at < s.size()) {
            valid += "\xEF\xBF\xBD";
            ++at;
        }
    }
    return valid;
}

bool IsControlCharacter(char32_t c)
{
    return c < 0x20 || (c >= 0x7F && c <= 0x9F);
}

}  // namespace text
