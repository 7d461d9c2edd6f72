#pragma once
// What a line printed on one channel: as much as a reader is shown of it,
// taken from the pipe as it arrives so that the line never blocks on a full
// pipe, and however much it prints, the memory it takes stays bounded.
#include "framework/base/private/FrameworkOnly.h"

#include <QByteArray>

#include <cstddef>
#include <string>

#include "framework/base/BoundedText.h"
#include "framework/base/LineDecoder.h"

class PrintedText {
public:
    // decodeOtherLine reads a line that is not UTF-8 (LineDecoder).
    explicit PrintedText(LineDecoder::Decoder decodeOtherLine);

    void Add(const QByteArray& bytes);
    // What was printed and not taken yet, its last line too.
    std::string Take();
    void Clear();
    std::size_t HeldBytes() const;

private:
    LineDecoder lines_;
    BoundedText text_;
};
