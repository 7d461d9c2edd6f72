#include "framework/Text.h"

#include <QString>

#include <algorithm>

namespace {

// Every character of a UTF-8 text starts with a byte that is not of the
// form 10xxxxxx, so counting characters is counting those bytes.
bool IsContinuationByte(char byte)
{
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

// Byte offset of the character that follows the first `characters`
// characters of s from byte offset `from`; s.size() when s ends first.
std::size_t OffsetAfter(const std::string& s, std::int64_t characters, std::size_t from = 0)
{
    for (std::size_t offset = from; offset < s.size(); ++offset) {
        if (!IsContinuationByte(s[offset]) && characters-- == 0) {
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

}  // namespace text
