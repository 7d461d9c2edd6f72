#pragma once
// Reads output in which lines of UTF-8 mix with lines in another encoding,
// as cmd.exe's own messages, in the console's OEM code page, mix with Git's
// UTF-8. A line that is valid UTF-8 stays as it is; any other goes through
// the given decoder. Lines may arrive in pieces, cut anywhere.
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

class LineDecoder {
public:
    // Gives the UTF-8 text of a line that is not UTF-8, line end included.
    using Decoder = std::function<std::string(std::string_view line)>;

    // Without a decoder, bytes pass on as they come.
    explicit LineDecoder(Decoder decodeOtherLine);

    // The text of the lines that bytes complete; the rest of a line waits
    // for its end. A line longer than any message goes on as it is.
    std::string Decode(std::string_view bytes);

    // The text of the last line, which has no line end.
    std::string Finish();

    // The memory that a waiting line takes, in bytes.
    std::size_t HeldBytes() const;

private:
    std::string DecodeLine(std::string_view line) const;

    Decoder decodeOtherLine_;
    std::string line_;
    // The rest of an over-long line passes as it comes.
    bool passing_ = false;
};
