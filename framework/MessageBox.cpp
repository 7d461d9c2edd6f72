#include "framework/MessageBox.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QGuiApplication>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QVBoxLayout>

#include "framework/Text.h"
#include "framework/private/QtBridge.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string_view>

namespace {

std::optional<QString>& Title()
{
    static std::optional<QString> title;
    return title;
}

// A text longer than this shows its beginning and its end, each this long,
// so that megabytes of output neither freeze the program nor fill its memory.
constexpr std::size_t kLongestWholeText = 1024 * 1024;
constexpr std::size_t kShownPart = 256 * 1024;
// How far a shown part may stop short of its length to end at a line end.
constexpr std::size_t kLineSearch = 16 * 1024;
// A line longer than this shows in pieces of this length, one below the
// other: the box takes time that grows with the square of a line's length to
// lay it out, and the box wraps long lines anyway.
constexpr std::size_t kLongestLine = 8 * 1024;

// Where the shown beginning ends: after a line end near `at`, otherwise at
// the character boundary before it.
std::size_t BeginningEnd(std::string_view text, std::size_t at)
{
    const std::size_t lineEnd = text.rfind('\n', at - 1);
    if (lineEnd != std::string_view::npos && at - lineEnd <= kLineSearch) return lineEnd + 1;
    while (at > 0 && text::IsContinuationByte(text[at])) --at;
    return at;
}

// Where the shown end begins: after a line end near `at`, otherwise at the
// character boundary after it.
std::size_t EndBeginning(std::string_view text, std::size_t at)
{
    const std::size_t lineEnd = text.find('\n', at);
    if (lineEnd != std::string_view::npos && lineEnd - at < kLineSearch) return lineEnd + 1;
    while (at < text.size() && text::IsContinuationByte(text[at])) ++at;
    return at;
}

// Appends text to shown, with a line end after at most every kLongestLine
// bytes of a longer line.
void AppendInPieces(std::string& shown, std::string_view text)
{
    while (!text.empty()) {
        const std::size_t lineEnd = text.find('\n');
        std::size_t length = lineEnd == std::string_view::npos ? text.size() : lineEnd + 1;
        if (length > kLongestLine + 1) {
            // After a blank near the piece's end, as the box wraps, or else
            // between two characters.
            const std::size_t blank = text.rfind(' ', kLongestLine - 1);
            if (blank != std::string_view::npos && kLongestLine - blank <= kLongestLine / 8) {
                length = blank + 1;
            } else {
                length = kLongestLine;
                while (length > 1 && text::IsContinuationByte(text[length])) --length;
            }
        }
        shown.append(text.substr(0, length));
        if (shown.back() != '\n' && length < text.size()) shown += '\n';
        text.remove_prefix(length);
    }
}

std::string LeftOutNote(std::string_view leftOut)
{
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    const QString size =
        english.toString(static_cast<double>(leftOut.size()) / 1e6, 'f', 1) + " MB";
    const auto lines = std::count(leftOut.begin(), leftOut.end(), '\n');
    const QString amount =
        lines > 0 ? english.toString(static_cast<qint64>(lines)) + " lines (" + size + ")" : size;
    return ToStdString("[... " + amount + " left out ...]\n");
}

// The text as the box shows it: whole, or its beginning and end with a line
// between them that says how much was left out; long lines in pieces.
QString ShownText(std::string_view text)
{
    std::string shown;
    if (text.size() <= kLongestWholeText) {
        AppendInPieces(shown, text);
        return ToQString(shown);
    }
    const std::size_t beginningEnd = BeginningEnd(text, kShownPart);
    const std::size_t endBeginning = EndBeginning(text, text.size() - kShownPart);
    AppendInPieces(shown, text.substr(0, beginningEnd));
    if (shown.back() != '\n') shown += '\n';
    shown += LeftOutNote(text.substr(beginningEnd, endBeginning - beginningEnd));
    AppendInPieces(shown, text.substr(endBeginning));
    return ToQString(shown);
}

// Texts longer than this fill the largest box without being measured, which
// keeps a text of megabytes quick to show.
constexpr qsizetype kLongestMeasuredText = 64 * 1024;

// The room the text needs when wrapped as the box wraps it, at most widest
// wide.
QSize NeededRoom(const QPlainTextEdit& message, int widest)
{
    // Room for the caret and for rounding, since a plain text edit wraps a
    // little earlier than a document does.
    const int slack = 2 * message.fontMetrics().averageCharWidth();
    QTextDocument layout;
    layout.setDefaultFont(message.font());
    layout.setDefaultTextOption(message.document()->defaultTextOption());
    layout.setDocumentMargin(message.document()->documentMargin());
    layout.setPlainText(message.toPlainText());
    layout.setTextWidth(widest - slack);
    const int idealWidth = static_cast<int>(std::ceil(layout.idealWidth()));  // lays it all out
    int lines = 0;
    for (QTextBlock block = layout.begin(); block.isValid(); block = block.next()) {
        lines += block.layout()->lineCount();
    }
    // The edit places its lines a whole pixel apart, and wants a pixel below
    // the last line's margin besides.
    const int lineHeight = static_cast<int>(std::ceil(QFontMetricsF(message.font()).lineSpacing()));
    const int margins = static_cast<int>(std::ceil(2 * layout.documentMargin()));
    return {idealWidth + slack, lines * lineHeight + margins + 1};
}

// Makes the box as small as the text allows, at most 80% of the screen. A
// text that fits shows no scroll bar; a longer one scrolls.
void FitBox(QDialog& dialog, QPlainTextEdit& message, const QSize& chrome)
{
    const QSize largest = dialog.screen()->availableGeometry().size() * 0.8;
    QSize textSize = largest - chrome;
    bool fits = false;
    if (message.document()->characterCount() <= kLongestMeasuredText) {
        const QSize needed = NeededRoom(message, textSize.width());
        fits = needed.height() <= textSize.height();
        textSize = textSize.boundedTo(needed);
    }
    // Decided here rather than by the edit, which may show a bar while the
    // box is being laid out and keep it once the text fits.
    message.setVerticalScrollBarPolicy(fits ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAsNeeded);
    dialog.resize((textSize + chrome).expandedTo(dialog.minimumSizeHint()));
}

}  // namespace

void MessageBox(const std::string& text)
{
    QDialog dialog;
    dialog.setObjectName("MessageBox");
    dialog.setWindowTitle(Title().value_or(QGuiApplication::applicationDisplayName()));

    auto* message = new QPlainTextEdit(ShownText(text));
    message->setObjectName("MessageText");
    message->setReadOnly(true);
    message->setFrameShape(QFrame::NoFrame);
    message->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    // A message, not a field to edit: it sits on the box's own background.
    QPalette palette = message->palette();
    palette.setColor(QPalette::Base, palette.color(QPalette::Window));
    message->setPalette(palette);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok);
    QPushButton* ok = buttons->button(QDialogButtonBox::Ok);
    ok->setObjectName("MessageOK");
    ok->setText("OK");
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);

    auto* layout = new QVBoxLayout(&dialog);
    layout->addWidget(message);
    layout->addWidget(buttons);

    const QMargins margins = layout->contentsMargins();
    const QSize chrome(
        margins.left() + margins.right(),
        margins.top() + margins.bottom() + layout->spacing() + buttons->sizeHint().height());
    FitBox(dialog, *message, chrome);
    ok->setFocus();
    dialog.exec();
}

void SetMessageBoxTitle(const std::string& title)
{
    Title() = ToQString(title);
}
