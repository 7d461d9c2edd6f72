// A bounded text keeps what a reader is shown: whole up to a length, else
// its beginning and its end cut at line ends or between characters, with a
// line that says what was left out; always valid UTF-8, in bounded memory,
// however it is appended.
#include "framework/base/BoundedText.h"

#include "framework/base/Exceptions.h"

#include <QRegularExpression>
#include <QTest>

#include <algorithm>
#include <string_view>

namespace {

// Small enough to write the cases out: 24 bytes whole, else 8 at either
// end, which stop at most 4 bytes short to end at a line end.
constexpr BoundedText::Limits kSmall{24, 8, 4};

std::string AppendedInPieces(BoundedText::Limits limits, const QByteArray& bytes,
                             qsizetype pieceSize)
{
    BoundedText text(limits);
    for (qsizetype at = 0; at < bytes.size(); at += pieceSize) {
        const QByteArray piece = bytes.mid(at, pieceSize);
        text.Append(std::string_view(piece.constData(), static_cast<std::size_t>(piece.size())));
    }
    return text.Text();
}

}  // namespace

class TestBoundedText : public QObject {
    Q_OBJECT

private slots:
    void keptText_data()
    {
        QTest::addColumn<QByteArray>("appended");
        QTest::addColumn<QString>("kept");
        QTest::newRow("short") << QByteArray("abc") << "abc";
        QTest::newRow("whole up to the limit")
            << QByteArray("abcdefghijklmnopqrstuvwx") << "abcdefghijklmnopqrstuvwx";
        QTest::newRow("cut at line ends") << QByteArray("abcdef\nghijklmnopqrstuvw\nxyz12\n")
                                          << "abcdef\n[... 1 line (0.0 MB) left out ...]\nxyz12\n";
        QTest::newRow("no line ends") << QByteArray("abcdefghijklmnopqrstuvwxyz0123")
                                      << "abcdefgh\n[... 0.0 MB left out ...]\nwxyz0123";
        QTest::newRow("line ends too far from the cuts")
            << QByteArray("a\nbcdefghijklmnopqrstuvwxyz0123\n567")
            << "a\nbcdefg\n[... 0.0 MB left out ...]\n0123\n567";
        QTest::newRow("a character at either cut")
            << QByteArray("abcdefg€0123456789€x€€") << "abcdefg\n[... 0.0 MB left out ...]\nx€€";
        QTest::newRow("bytes that are no UTF-8")
            << QByteArray(30, '\x80') << "\uFFFD\uFFFD\n[... 0.0 MB left out ...]\n\uFFFD\uFFFD";
        QTest::newRow("a few bytes that are no UTF-8") << QByteArray(
                                                              "a\xFF"
                                                              "b\xC3")
                                                       << "a\uFFFDb\uFFFD";
        QTest::newRow("characters of every length") << QByteArray("Är 日本 🎉") << "Är 日本 🎉";
    }
    // Appended at once, a byte at a time, or in pieces that cut characters:
    // the same text.
    void keptText()
    {
        QFETCH(QByteArray, appended);
        QFETCH(QString, kept);
        for (const qsizetype pieceSize : {appended.size() + 1, qsizetype(1), qsizetype(5)}) {
            QCOMPARE(QString::fromStdString(AppendedInPieces(kSmall, appended, pieceSize)), kept);
        }
    }

    // Megabytes appended in pieces that cut characters apart: the memory
    // held stays bounded, the text is the one appended at once, and the
    // note counts exactly what it leaves out.
    // Two parts that outgrow the whole would be read past the text's end
    // once it is cut.
    void limitsWhosePartsOutgrowTheWholeAreRefused_data()
    {
        QTest::addColumn<int>("longestWhole");
        QTest::addColumn<int>("part");
        QTest::addColumn<bool>("taken");
        QTest::newRow("half") << 24 << 12 << true;
        QTest::newRow("more than half") << 24 << 13 << false;
        QTest::newRow("more than the whole") << 8 << 24 << false;
    }

    void limitsWhosePartsOutgrowTheWholeAreRefused()
    {
        QFETCH(int, longestWhole);
        QFETCH(int, part);
        QFETCH(bool, taken);
        const BoundedText::Limits limits{static_cast<std::size_t>(longestWhole),
                                         static_cast<std::size_t>(part), 4};
        bool refused = false;
        try {
            const std::string kept = AppendedInPieces(limits, QByteArray(40, 'x'), 40);
            QCOMPARE(QString::fromStdString(kept),
                     QString(part, 'x') + "\n[... 0.0 MB left out ...]\n" + QString(part, 'x'));
        } catch (const InvalidArgumentException&) {
            refused = true;
        }
        QCOMPARE(refused, !taken);
    }

    void megabytesInPieces()
    {
        const QByteArray line = "Ärger 日本語 🎉 one more line\n";
        const qsizetype lines = 2000000;  // 66 MB
        const std::string all = line.repeated(lines).toStdString();
        BoundedText streamed;
        std::size_t mostHeld = 0;
        for (std::size_t at = 0; at < all.size(); at += 65537) {
            streamed.Append(std::string_view(all).substr(at, 65537));
            mostHeld = std::max(mostHeld, streamed.HeldBytes());
        }
        QVERIFY2(mostHeld < 4 * 1024 * 1024, qPrintable(QString::number(mostHeld)));
        BoundedText atOnce;
        atOnce.Append(all);
        const QByteArray kept = QByteArray::fromStdString(streamed.Text());
        QCOMPARE(kept, QByteArray::fromStdString(atOnce.Text()));

        const QRegularExpression note(
            R"(\[\.\.\. ([\d,]+) lines \((\d+\.\d) MB\) left out \.\.\.\]\n)");
        const QString keptText = QString::fromUtf8(kept);
        const auto match = note.match(keptText);
        QVERIFY(match.hasMatch());
        const QString shown =
            keptText.left(match.capturedStart()) + keptText.mid(match.capturedEnd());
        QCOMPARE(shown, QString::fromUtf8(line).repeated(shown.count('\n')));
        const qsizetype shownBytes = shown.toUtf8().size();
        QVERIFY(shownBytes <= 512 * 1024 && shownBytes > 480 * 1024);
        QCOMPARE(match.captured(1).remove(',').toLongLong(), lines - shown.count('\n'));
        QCOMPARE(match.captured(2),
                 QString::number(double(all.size() - std::size_t(shownBytes)) / 1e6, 'f', 1));

        streamed.Clear();
        QCOMPARE(streamed.Text(), std::string());
        QVERIFY(streamed.HeldBytes() < 1024);
    }
};

QTEST_APPLESS_MAIN(TestBoundedText)
#include "test_bounded_text.moc"
