#include "framework/MessageBox.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QVBoxLayout>

#include "framework/private/QtBridge.h"

namespace {

// Texts longer than this fill the largest box without being measured, which
// keeps a text of megabytes quick to show.
constexpr qsizetype kLongestMeasuredText = 64 * 1024;

// The room the text needs when wrapped as the box wraps it, at most widest
// wide.
QSize NeededRoom(const QPlainTextEdit& message, int widest)
{
    QTextDocument layout;
    layout.setDefaultFont(message.font());
    layout.setDefaultTextOption(message.document()->defaultTextOption());
    layout.setDocumentMargin(message.document()->documentMargin());
    layout.setPlainText(message.toPlainText());
    layout.setTextWidth(widest);
    const int idealWidth = static_cast<int>(layout.idealWidth());  // lays all of it out
    int lines = 0;
    for (QTextBlock block = layout.begin(); block.isValid(); block = block.next()) {
        lines += block.layout()->lineCount();
    }
    const QFontMetrics metrics = message.fontMetrics();
    const int margins = 2 * static_cast<int>(layout.documentMargin());
    // Besides the text: room for the caret and for rounding, since a plain
    // text edit wraps a little earlier than a document does; for the scroll
    // bar that the edit may show while the box is laid out, as in that width
    // the text must not wrap or the bar would stay; and a line to spare, as
    // lines can be a pixel higher than the font's spacing.
    const int scrollBar = message.style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    return {idealWidth + 2 * metrics.averageCharWidth() + scrollBar,
            (lines + 1) * metrics.lineSpacing() + margins};
}

// The box's size: as small as the text allows, at most 80% of the screen,
// beyond which the text scrolls.
QSize BoxSize(const QDialog& dialog, const QPlainTextEdit& message, const QSize& chrome)
{
    const QSize largest = dialog.screen()->availableGeometry().size() * 0.8;
    QSize textSize = largest - chrome;
    if (message.document()->characterCount() <= kLongestMeasuredText) {
        textSize = textSize.boundedTo(NeededRoom(message, textSize.width()));
    }
    return (textSize + chrome).expandedTo(dialog.minimumSizeHint());
}

}  // namespace

void MessageBox(const std::string& text)
{
    QDialog dialog;
    dialog.setObjectName("MessageBox");
    dialog.setWindowTitle(QGuiApplication::applicationDisplayName());

    auto* message = new QPlainTextEdit(ToQString(text));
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
    dialog.resize(BoxSize(dialog, *message, chrome));
    ok->setFocus();
    dialog.exec();
}
