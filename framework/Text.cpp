#include "framework/Text.h"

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

std::pair<char32_t, std::size_t> CodePointAt(const std::string& s, std::size_t at)
{
    const auto lead = static_cast<unsigned char>(s[at]);
    const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    char32_t codePoint = length == 1 ? lead : lead & (0x7F >> length);
    for (std::size_t i = 1; i < length && at + i < s.size(); ++i) {
        codePoint = (codePoint << 6) | (static_cast<unsigned char>(s[at + i]) & 0x3F);
    }
    return {codePoint, std::min(length, s.size() - at)};
}

bool IsControlCharacter(char32_t c)
{
    return c < 0x20 || (c >= 0x7F && c <= 0x9F);
}

}  // namespace text
