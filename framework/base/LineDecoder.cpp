/*
 * Splits incoming bytes at '\n' and holds each line until its end arrives; a complete line that is
 * valid UTF-8 passes unchanged, and any other goes through the decoder. Decode and Finish share
 * the waiting line and the passing flag, and Finish hands out what still waits after the last
 * Decode.
 */
#include "framework/base/LineDecoder.h"

#include "framework/base/Text.h"

#include <utility>

namespace {

// Longer than any message of a command interpreter: a longer line is no
// message, and waits no longer for its end.
constexpr std::size_t kLongestWaitingLine = 64 * 1024;

}  // namespace

LineDecoder::LineDecoder(Decoder decodeOtherLine) : decodeOtherLine_(std::move(decodeOtherLine)) {}

std::string LineDecoder::Decode(std::string_view bytes)
{
    if (!decodeOtherLine_) return std::string(bytes);
    std::string decoded;
    while (!bytes.empty()) {
        const std::size_t lineEnd = bytes.find('\n');
        const std::string_view piece =
            bytes.substr(0, lineEnd == std::string_view::npos ? bytes.size() : lineEnd + 1);
        bytes.remove_prefix(piece.size());
        const bool ended = piece.back() == '\n';
        if (passing_) {
            decoded.append(piece);
        } else if (line_.size() + piece.size() > kLongestWaitingLine) {
            decoded += line_;
            decoded.append(piece);
            line_.clear();
            passing_ = true;
        } else {
            line_.append(piece);
            if (ended) {
                decoded += DecodeLine(line_);
                line_.clear();
            }
        }
        if (ended) passing_ = false;
    }
    return decoded;
}

std::string LineDecoder::Finish()
{
    const std::string last = DecodeLine(line_);
    // Swapped with an empty string so that the waiting line's memory is released.
    std::string().swap(line_);
    passing_ = false;
    return last;
}

std::size_t LineDecoder::HeldBytes() const
{
    return line_.capacity();
}

std::string LineDecoder::DecodeLine(std::string_view line) const
{
    return text::IsValidUtf8(line) ? std::string(line) : decodeOtherLine_(line);
}
