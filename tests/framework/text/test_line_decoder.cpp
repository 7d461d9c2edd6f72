// Lines of UTF-8 stay as they are; any other line is decoded whole, however
// its bytes arrive. Here Latin-1 stands in for cmd.exe's OEM code page.
#include "framework/base/LineDecoder.h"

#include <QString>
#include <QTest>

namespace {

std::string FromLatin1(std::string_view line)
{
    return QString::fromLatin1(line.data(), static_cast<qsizetype>(line.size())).toStdString();
}

}  // namespace

class TestLineDecoder : public QObject {
    Q_OBJECT

private slots:
    void decodedLines_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QByteArray>("text");
        QTest::newRow("UTF-8") << QByteArray("Ärger 🎉\nok\n") << QByteArray("Ärger 🎉\nok\n");
        QTest::newRow("another encoding") << QByteArray(
                                                 "Gr\xFC\xDF"
                                                 "e\n")
                                          << QByteArray("Grüße\n");
        QTest::newRow("both, line by line")
            << QByteArray(
                   "Änderung\nPfad nicht gefunden: C:\\Gr\xFC\xDF"
                   "e\r\nfatal: Grüße\n")
            << QByteArray("Änderung\nPfad nicht gefunden: C:\\Grüße\r\nfatal: Grüße\n");
        QTest::newRow("a last line without its end")
            << QByteArray("ok\n\xE4") << QByteArray("ok\nä");
        // Longer than any message: passed on as it comes, not decoded.
        QTest::newRow("an over-long line") << QByteArray(70000, 'x') + "\xFC\n\xFC\n"
                                           << QByteArray(70000, 'x') + "\xFC\nü\n";
    }
    // Given at once, a byte at a time, or in pieces that cut lines and
    // characters apart: the same text.
    void decodedLines()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QByteArray, text);
        for (const qsizetype pieceSize : {bytes.size(), qsizetype(1), qsizetype(7)}) {
            LineDecoder lines(FromLatin1);
            std::string decoded;
            for (qsizetype at = 0; at < bytes.size(); at += pieceSize) {
                decoded += lines.Decode(bytes.mid(at, pieceSize).toStdString());
            }
            decoded += lines.Finish();
            QCOMPARE(QByteArray::fromStdString(decoded), text);
            QCOMPARE(lines.Finish(), std::string());
        }
    }

    void withoutADecoderBytesPassAsTheyCome()
    {
        LineDecoder lines(nullptr);
        QCOMPARE(lines.Decode("Gr\xFC\xDF"), std::string("Gr\xFC\xDF"));
        QCOMPARE(lines.Decode("e\n\xE2\x82"), std::string("e\n\xE2\x82"));
        QCOMPARE(lines.Finish(), std::string());
    }
};

QTEST_APPLESS_MAIN(TestLineDecoder)
#include "test_line_decoder.moc"
