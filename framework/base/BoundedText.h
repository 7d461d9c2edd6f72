#pragma once
// A text that grows by appending and keeps only what a reader is shown of
// it: the whole text up to a length, and beyond that its beginning and its
// end, with the bytes and lines that fell between them counted. So memory
// stays bounded however much is appended. What is appended may be any
// bytes, cut anywhere: the text kept is valid UTF-8, each byte that is no
// part of a character kept as U+FFFD (the replacement character), and every
// length counts the text so kept.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

class BoundedText {
public:
    struct Limits {
        // A text up to this many bytes is kept whole.
        std::size_t longestWhole;
        // A longer one keeps its beginning and its end, each this long;
        // at most half of longestWhole (the constructor raises
        // InvalidArgumentException otherwise).
        std::size_t part;
        // How far a part may stop short of its length to end at a line end.
        std::size_t lineSearch;
    };
    // As much as a reader takes in: a megabyte whole, else a quarter of a
    // megabyte at either end.
    static constexpr Limits kReadable{1024 * 1024, 256 * 1024, 16 * 1024};

    explicit BoundedText(Limits limits = kReadable);

    void Append(std::string_view bytes);

    // The text: whole, or its beginning, a line that says what was left out,
    // such as "[... 480,112 lines (48.9 MB) left out ...]", and its end. The
    // beginning ends after a line end within lineSearch of its length, or
    // else between two characters; the end begins so too.
    std::string Text() const;

    // The memory that the kept text takes, in bytes.
    std::size_t HeldBytes() const;

    void Clear();

private:
    void Keep(std::string_view valid);
    void Cut(std::string_view valid);
    void KeepEnd(std::string_view valid);
    void LeaveOut(std::string_view valid);

    Limits limits_;
    // The whole text, or once it has outgrown that, its beginning.
    std::string beginning_;
    bool cut_ = false;
    // The last bytes, at least limits_.part of them once the text is cut.
    std::string end_;
    // What fell between the beginning and the end.
    std::uint64_t leftOutBytes_ = 0;
    std::uint64_t leftOutLines_ = 0;
    // The first bytes of a character that the last append cut short.
    std::string unfinished_;
};
