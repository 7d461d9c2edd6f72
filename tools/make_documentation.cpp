// Typesets the Markdown user guide as the A4 PDF that the program's
// Documentation button opens.
//
// Usage: make_documentation GUIDE.md OUTPUT.pdf
//
// Runs without a display: it chooses Qt's offscreen platform unless
// QT_QPA_PLATFORM names another.

#include <QAbstractTextDocumentLayout>
#include <QFile>
#include <QFont>
#include <QGuiApplication>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>

#include <cstdio>

namespace {

// The icon's dark blue for headings, a pale tint of it for table heads.
const QColor Accent(0x1A, 0x35, 0x80);
const QColor TableHead(0xE4, 0xEA, 0xF7);
const QColor TableRule(0x9A, 0xA5, 0xC0);
const QColor Footer(0x60, 0x60, 0x60);
constexpr int BodyPointSize = 10;
constexpr int FooterPointSize = 8;
// The margins are left, top, right and bottom in millimetres; main gives them to QPageLayout with
// Millimeter units, so the paint rectangle that printPages fills is an A4 page less these margins.
const QMarginsF PageMarginsMm(20, 18, 20, 14);
// printPages takes this strip off the bottom of the paint rectangle for the page number. At 300
// dpi, for example, 8 mm becomes 8 / 25.4 * 300, about 94.5 pixels.
constexpr qreal FooterHeightMm = 8;

int fail(const QString& message)
{
    std::fprintf(stderr, "make_documentation: %s\n", qPrintable(message));
    return 1;
}

QFont font(int pointSize)
{
    QFont font(QStringLiteral("DejaVu Sans"), pointSize);
    // The style hint lets Qt fall back to another sans-serif face when DejaVu Sans is not
    // installed.
    font.setStyleHint(QFont::SansSerif);
    return font;
}

// Markdown gives headings their size and weight; the colour and the space
// above them make the sections easy to find on paper.
void styleHeadings(QTextDocument& document)
{
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        const int level = block.blockFormat().headingLevel();
        if (level == 0) continue;
        QTextCursor cursor(block);
        QTextBlockFormat spacing;
        // A level-1 heading gets no space above it, so the title sits at the top of the first
        // page; lower levels get 14.
        spacing.setTopMargin(level == 1 ? 0 : 14);
        spacing.setBottomMargin(6);
        spacing.setPageBreakPolicy(QTextFormat::PageBreak_Auto);
        cursor.mergeBlockFormat(spacing);
        // The whole block is selected so that the colour covers every character of the heading.
        // Merging only the foreground keeps the size and weight that Markdown gave it.
        cursor.select(QTextCursor::BlockUnderCursor);
        QTextCharFormat colour;
        colour.setForeground(Accent);
        cursor.mergeCharFormat(colour);
    }
}

// The guide's tables name a thing in the first column and explain it in the
// others, so the first column is the narrow one.
QList<QTextLength> columnWidths(int columns)
{
    // For two columns this gives 32% and 68%; for three, 26%, 37% and 37%; for one column only the
    // 26% entry is made.
    const qreal first = columns == 2 ? 32 : 26;
    QList<QTextLength> widths{QTextLength(QTextLength::PercentageLength, first)};
    for (int column = 1; column < columns; ++column)
        widths.append(QTextLength(QTextLength::PercentageLength, (100 - first) / (columns - 1)));
    return widths;
}

void styleTable(QTextTable& table)
{
    QTextTableFormat format = table.format();
    format.setBorderCollapse(true);
    format.setBorder(1);
    format.setBorderBrush(TableRule);
    format.setBorderStyle(QTextFrameFormat::BorderStyle_Solid);
    format.setCellPadding(4);
    format.setCellSpacing(0);
    format.setWidth(QTextLength(QTextLength::PercentageLength, 100));
    format.setColumnWidthConstraints(columnWidths(table.columns()));
    // The first row is the Markdown header row; Qt repeats header rows at the top of each page
    // that a table continues onto.
    format.setHeaderRowCount(1);
    table.setFormat(format);
    for (int column = 0; column < table.columns(); ++column) {
        QTextTableCell cell = table.cellAt(0, column);
        QTextCharFormat head = cell.format();
        head.setBackground(TableHead);
        cell.setFormat(head);
    }
}

void styleTables(QTextFrame& frame)
{
    for (QTextFrame* child : frame.childFrames()) {
        if (auto* table = qobject_cast<QTextTable*>(child)) styleTable(*table);
        // Every child is searched, tables included, so tables nested inside other frames are
        // styled as well.
        styleTables(*child);
    }
}

// Lays the document out on the writer's pages and numbers them at their foot.
void printPages(QTextDocument& document, QPdfWriter& writer)
{
    QPainter painter(&writer);
    // The rectangle starts at 0,0 because a painter on a QPdfWriter already paints inside the page
    // margins.
    const QRectF area(QPointF(0, 0),
                      writer.pageLayout().paintRectPixels(writer.resolution()).size());
    const qreal footerHeight = FooterHeightMm / 25.4 * writer.resolution();
    const QSizeF body(area.width(), area.height() - footerHeight);
    // The layout must measure with the writer's resolution before the page size is set; otherwise
    // pageCount and the page breaks would follow the screen's metrics.
    document.documentLayout()->setPaintDevice(&writer);
    document.setPageSize(body);
    const int pages = document.pageCount();
    for (int page = 0; page < pages; ++page) {
        if (page > 0) writer.newPage();
        // The layout is one tall column cut into body-sized pages. With a body 3000 pixels high,
        // page index 1 shows y 3000 to 6000.
        const QRectF shown(QPointF(0, page * body.height()), body);
        painter.save();
        // Shifting up brings that strip to the top of the sheet, and the clip keeps the next
        // page's lines off this one.
        painter.translate(0, -shown.top());
        painter.setClipRect(shown);
        QAbstractTextDocumentLayout::PaintContext context;
        context.clip = shown;
        document.documentLayout()->draw(&painter, context);
        // Restoring first means the footer is drawn in the page's own coordinates, below the body.
        painter.restore();

        painter.setFont(font(FooterPointSize));
        painter.setPen(Footer);
        painter.drawText(QRectF(0, body.height(), body.width(), footerHeight),
                         Qt::AlignRight | Qt::AlignBottom,
                         QStringLiteral("%1   %2 / %3")
                             .arg(document.metaInformation(QTextDocument::DocumentTitle))
                             .arg(page + 1)
                             .arg(pages));
    }
}

}  // namespace

int main(int argc, char* argv[])
{
    // This must happen before QGuiApplication is built, since the platform is chosen then; a
    // platform that is already named is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    const QStringList arguments = QGuiApplication::arguments();
    if (arguments.size() != 3)
        return fail(QStringLiteral("usage: make_documentation GUIDE.md OUTPUT.pdf"));

    QFile guide(arguments.at(1));
    if (!guide.open(QIODevice::ReadOnly | QIODevice::Text))
        return fail(guide.fileName() + QStringLiteral(": ") + guide.errorString());
    QTextDocument document;
    document.setDefaultFont(font(BodyPointSize));
    // The page margins already give the white space, so the document adds none of its own.
    document.setDocumentMargin(0);
    document.setMarkdown(QString::fromUtf8(guide.readAll()));
    // The first block of the guide, normally its top heading, becomes the PDF title and the text
    // at the left of each footer.
    document.setMetaInformation(QTextDocument::DocumentTitle, document.firstBlock().text());
    // The styling must follow setMarkdown, which replaces every block and frame.
    styleHeadings(document);
    styleTables(*document.rootFrame());

    QFile pdf(arguments.at(2));
    if (!pdf.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return fail(pdf.fileName() + QStringLiteral(": ") + pdf.errorString());
    QPdfWriter writer(&pdf);
    writer.setTitle(document.metaInformation(QTextDocument::DocumentTitle));
    writer.setCreator(QStringLiteral("Velmora Ravelock"));
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, PageMarginsMm,
                                     QPageLayout::Millimeter));
    printPages(document, writer);
    return 0;
}
