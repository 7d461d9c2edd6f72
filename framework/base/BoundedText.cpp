#include "framework/base/BoundedText.h"

#include "framework/base/Exceptions.h"
#include "framework/base/Text.h"
#include "framework/base/private/QtBridge.h"

#include <QLocale>

#include <algorithm>
#include <utility>

namespace {

// How many bytes at the end of s begin a character that more bytes may yet
// complete.
std::size_t UnfinishedLength(std::string_view s)
{
    for (std::size_t back = 1; back <= 3 && back <= s.size(); ++back) {
        const char byte = s[s.size() - back];
        if (!text::IsContinuationByte(byte)) return text::EncodedLength(byte) > back ? back : 0;
    }
    return 0;
}

std::uint64_t LineEnds(std::string_view s)
{
    return static_cast<std::uint64_t>(std::count(s.begin(), s.end(), '\n'));
}

std::string LeftOutNote(std::uint64_t bytes, std::uint64_t lines)
{
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    const QString size = english.toString(static_cast<double>(bytes) / 1e6, 'f', 1) + " MB";
    const QString count = english.toString(static_cast<qulonglong>(lines));
    const QString amount = lines == 0   ? size
                           : lines == 1 ? "1 line (" + size + ")"
                                        : count + " lines (" + size + ")";
    return ToStdString("[... " + amount + " left out ...]\n");
}

}  // namespace

BoundedText::BoundedText(Limits limits) : limits_(limits)
{
    // A cut text keeps a part at either end of what outgrew the whole: two
    // parts larger than the whole would read past its end.
    if (limits.part > limits.longestWhole / 2) {
        throw InvalidArgumentException("A bounded text's part is larger than half its whole.");
    }
}

void BoundedText::Append(std::string_view bytes)
{
    std::string joined;
    if (!unfinished_.empty()) {
        joined = std::exchange(unfinished_, {});
        joined.append(bytes);
        bytes = joined;
    }
    const std::size_t unfinished = UnfinishedLength(bytes);
    unfinished_ = bytes.substr(bytes.size() - unfinished);
    bytes.remove_suffix(unfinished);
    if (text::IsValidUtf8(bytes)) {
        Keep(bytes);
    } else {
        Keep(text::ValidUtf8(bytes));
    }
}

void BoundedText::Keep(std::string_view valid)
{
    if (cut_) {
        KeepEnd(valid);
    } else if (beginning_.size() + valid.size() <= limits_.longestWhole) {
        beginning_.append(valid);
    } else {
        Cut(valid);
    }
}

// The text outgrows the whole: the beginning keeps its first part, up to a
// character's end, and the rest goes on to the end.
void BoundedText::Cut(std::string_view valid)
{
    cut_ = true;
    const std::string held = std::exchange(beginning_, {});
    const auto byteAt = [&](std::size_t at) {
        return at < held.size() ? held[at] : valid[at - held.size()];
    };
    std::size_t length = limits_.part;
    while (length > 0 && text::IsContinuationByte(byteAt(length))) --length;
    if (length <= held.size()) {
        beginning_ = held.substr(0, length);
        KeepEnd(std::string_view(held).substr(length));
        KeepEnd(valid);
    } else {
        beginning_ = held;
        beginning_.append(valid.substr(0, length - held.size()));
        KeepEnd(valid.substr(length - held.size()));
    }
}

void BoundedText::KeepEnd(std::string_view valid)
{
    if (valid.size() >= limits_.part) {
        LeaveOut(end_);
        LeaveOut(valid.substr(0, valid.size() - limits_.part));
        end_.assign(valid.substr(valid.size() - limits_.part));
        return;
    }
    end_.append(valid);
    // Trimmed once it holds two parts, not at each append, so that each byte
    // is moved only a few times.
    if (end_.size() >= 2 * limits_.part) {
        const std::size_t surplus = end_.size() - limits_.part;
        LeaveOut(std::string_view(end_).substr(0, surplus));
        end_.erase(0, surplus);
    }
}

void BoundedText::LeaveOut(std::string_view valid)
{
    leftOutBytes_ += valid.size();
    leftOutLines_ += LineEnds(valid);
}

std::string BoundedText::Text() const
{
    // A character still cut short at the text's end will not be finished.
    const std::string last = text::ValidUtf8(unfinished_);
    if (!cut_) return beginning_ + last;
    const std::string end = end_ + last;

    std::size_t beginningEnd = beginning_.size();
    const std::size_t lastLineEnd = beginning_.rfind('\n');
    if (lastLineEnd != std::string::npos && beginningEnd - lastLineEnd <= limits_.lineSearch) {
        beginningEnd = lastLineEnd + 1;
    }
    std::size_t endBeginning = end.size() > limits_.part ? end.size() - limits_.part : 0;
    const std::size_t firstLineEnd = end.find('\n', endBeginning);
    if (firstLineEnd != std::string::npos && firstLineEnd - endBeginning < limits_.lineSearch) {
        endBeginning = firstLineEnd + 1;
    } else {
        while (endBeginning < end.size() && text::IsContinuationByte(end[endBeginning])) {
            ++endBeginning;
        }
    }

    const std::string_view beginningLeftOut = std::string_view(beginning_).substr(beginningEnd);
    const std::string_view endLeftOut = std::string_view(end).substr(0, endBeginning);
    std::string shown = beginning_.substr(0, beginningEnd);
    if (!shown.empty() && shown.back() != '\n') shown += '\n';
    shown += LeftOutNote(leftOutBytes_ + beginningLeftOut.size() + endLeftOut.size(),
                         leftOutLines_ + LineEnds(beginningLeftOut) + LineEnds(endLeftOut));
    shown.append(end, endBeginning);
    return shown;
}

std::size_t BoundedText::HeldBytes() const
{
    return beginning_.capacity() + end_.capacity() + unfinished_.capacity();
}

void BoundedText::Clear()
{
    // Swapped with empty strings, as clearing them would keep their memory.
    std::string().swap(beginning_);
    std::string().swap(end_);
    std::string().swap(unfinished_);
    cut_ = false;
    leftOutBytes_ = 0;
    leftOutLines_ = 0;
}
