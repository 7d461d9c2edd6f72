#include "framework/ui/MessageBox.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QVBoxLayout>

#include "framework/base/BoundedText.h"
#include "framework/base/Text.h"
#include "framework/base/private/QtBridge.h"

#include <cmath>
#include <optional>
#include <string_view>

namespace {

std::optional<QString>& Title()
{
    static std::optional<QString> title;
    return title;
}

// A line longer than this shows in pieces of this length, one below the
// other: the box takes time that grows with the square of a line's length to
// lay it out, and the box wraps long lines anyway.
constexpr std::size_t kLongestLine = 8 * 1024;

// How much of a longer line goes into its first piece: up to a blank near
// the piece's end, as the box wraps, or else up to a character's end.
std::size_t PieceLength(std::string_view line)
{
    constexpr std::size_t kBlankSearch = kLongestLine / 8;
    const std::size_t blank = line.substr(kLongestLine - kBlankSearch, kBlankSearch).rfind(' ');
    if (blank != std::string_view::npos) return kLongestLine - kBlankSearch + blank + 1;
    std::size_t length = kLongestLine;
    while (text::IsContinuationByte(line[length])) --length;  // valid UTF-8: at most 3 bytes
    return length;
}

// Appends valid UTF-8 text to shown, with a line end after at most every
// kLongestLine bytes of a longer line.
void AppendInPieces(std::string& shown, std::string_view text)
{
    while (!text.empty()) {
        const std::size_t lineEnd = text.find('\n');
        std::string_view line =
            text.substr(0, lineEnd == std::string_view::npos ? text.size() : lineEnd + 1);
        text.remove_prefix(line.size());
        while (line.size() > kLongestLine + 1) {
            const std::size_t length = PieceLength(line);
            shown.append(line.substr(0, length));
            shown += '\n';
            line.remove_prefix(length);
        }
        shown.append(line);
    }
}

// The text as the box shows it: whole, or its beginning and end with a line
// between them that says how much was left out, so that megabytes of output
// neither freeze the program nor fill its memory; long lines in pieces.
QString ShownText(std::string_view text)
{
    BoundedText bounded;
    bounded.Append(text);
    std::string shown;
    AppendInPieces(shown, bounded.Text());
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
