/*
 * Decodes each pipe chunk with LineDecoder into a BoundedText; Take first flushes the decoder's
 * unfinished last line, then hands over and empties the text.
 */
#include "framework/process/private/PrintedText.h"

#include <string_view>
#include <utility>

PrintedText::PrintedText(LineDecoder::Decoder decodeOtherLine) : lines_(std::move(decodeOtherLine))
{
}

void PrintedText::Add(const QByteArray& bytes)
{
    text_.Append(
        lines_.Decode(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size()))));
}

std::string PrintedText::Take()
{
    text_.Append(lines_.Finish());
    std::string taken = text_.Text();
    text_.Clear();
    return taken;
}

void PrintedText::Clear()
{
    // Finish's unread result drops the partial line.
    lines_.Finish();
    text_.Clear();
}

std::size_t PrintedText::HeldBytes() const
{
    return text_.HeldBytes() + lines_.HeldBytes();
}
