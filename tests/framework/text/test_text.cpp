// Text helpers count characters, never bytes.
#include "framework/base/Text.h"

#include <QTest>

#include <limits>

// Each check is driven by a table: the _data slot lists rows of UTF-8 bytes, and the slot of the
// same name runs the helper on every row.
class TestText : public QObject {
    Q_OBJECT

private slots:
    void length_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<qint64>("length");
        QTest::newRow("empty") << QByteArray("") << qint64(0);
        QTest::newRow("ASCII") << QByteArray("Ravelock") << qint64(8);
        QTest::newRow("umlaut") << QByteArray("Ärger") << qint64(5);
        // Each of these characters is three bytes, so nine bytes count as 3.
        QTest::newRow("CJK") << QByteArray("日本語") << qint64(3);
        // The emoji is four bytes in UTF-8 and two UTF-16 units, yet counts once.
        QTest::newRow("emoji outside the BMP") << QByteArray("a🎉b") << qint64(3);
    }
    void length()
    {
        QFETCH(QByteArray, text);
        QFETCH(qint64, length);
        QCOMPARE(text::Length(text.toStdString()), length);
    }

    void left_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<qint64>("count");
        QTest::addColumn<QByteArray>("expected");
        QTest::newRow("drive") << QByteArray("C:\\Projects") << qint64(2) << QByteArray("C:");
        QTest::newRow("non-ASCII") << QByteArray("Ärger") << qint64(2) << QByteArray("Är");
        // Two characters here are eight bytes, and both must come back whole.
        QTest::newRow("emoji") << QByteArray("🎉🎈x") << qint64(2) << QByteArray("🎉🎈");
        QTest::newRow("shorter than count") << QByteArray("日") << qint64(2) << QByteArray("日");
        QTest::newRow("empty") << QByteArray("") << qint64(2) << QByteArray("");
        QTest::newRow("zero") << QByteArray("abc") << qint64(0) << QByteArray("");
        // A count of zero or below gives empty text, not an error.
        QTest::newRow("negative") << QByteArray("abc") << qint64(-1) << QByteArray("");
    }
    void left()
    {
        QFETCH(QByteArray, text);
        QFETCH(qint64, count);
        QFETCH(QByteArray, expected);
        QCOMPARE(QByteArray::fromStdString(text::Left(text.toStdString(), count)), expected);
    }

    void mid_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<qint64>("start");
        QTest::addColumn<qint64>("count");
        QTest::addColumn<QByteArray>("expected");
        // The start is 1-based: from character 1, 16 characters drop the four of ".exe" from the
        // 20.
        QTest::newRow("program name less .exe") << QByteArray("Velmora Ravelock.exe") << qint64(1)
                                                << qint64(16) << QByteArray("Velmora Ravelock");
        QTest::newRow("middle") << QByteArray("abcdef") << qint64(3) << qint64(2)
                                << QByteArray("cd");
        QTest::newRow("non-ASCII name")
            << QByteArray("Ärger.exe") << qint64(1) << qint64(5) << QByteArray("Ärger");
        // Start 2 is the first character after the four-byte emoji.
        QTest::newRow("after emoji")
            << QByteArray("🎉日本語") << qint64(2) << qint64(2) << QByteArray("日本");
        // A count that runs past the end is cut at the end; a start past the end gives empty text.
        QTest::newRow("runs past the end")
            << QByteArray("日本語") << qint64(2) << qint64(9) << QByteArray("本語");
        QTest::newRow("starts past the end")
            << QByteArray("abc") << qint64(5) << qint64(1) << QByteArray("");
        QTest::newRow("negative count")
            << QByteArray("abc") << qint64(1) << qint64(-2) << QByteArray("");
    }
    void mid()
    {
        QFETCH(QByteArray, text);
        QFETCH(qint64, start);
        QFETCH(qint64, count);
        QFETCH(QByteArray, expected);
        QCOMPARE(QByteArray::fromStdString(text::Mid(text.toStdString(), start, count)), expected);
    }

    void trim_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QByteArray>("expected");
        QTest::newRow("blanks") << QByteArray("  my repo  ") << QByteArray("my repo");
        QTest::newRow("tabs and line ends") << QByteArray("\t\r\nname\n") << QByteArray("name");
        // The escapes become multi-byte UTF-8 sequences, two bytes and three, and Trim must remove
        // these whole characters as space.
        QTest::newRow("no-break and ideographic space")
            << QByteArray("\u00A0\u3000日本語\u3000") << QByteArray("日本語");
        QTest::newRow("blanks only") << QByteArray(" \t ") << QByteArray("");
        QTest::newRow("empty") << QByteArray("") << QByteArray("");
        // The emoji's bytes must not be taken for space, whether it stands at the edge or inside.
        QTest::newRow("emoji kept") << QByteArray(" 🎉 x 🎉 ") << QByteArray("🎉 x 🎉");
    }
    void trim()
    {
        QFETCH(QByteArray, text);
        QFETCH(QByteArray, expected);
        QCOMPARE(QByteArray::fromStdString(text::Trim(text.toStdString())), expected);
    }

    void toString_data()
    {
        QTest::addColumn<qint64>("number");
        QTest::addColumn<QByteArray>("expected");
        QTest::newRow("zero") << qint64(0) << QByteArray("0");
        // No thousands separators are added.
        QTest::newRow("no grouping") << qint64(1234567) << QByteArray("1234567");
        QTest::newRow("negative") << qint64(-42) << QByteArray("-42");
        // The lowest value has no positive counterpart in qint64, so its sign cannot be handled by
        // negating it.
        QTest::newRow("lowest") << std::numeric_limits<qint64>::min()
                                << QByteArray("-9223372036854775808");
    }
    void toString()
    {
        QFETCH(qint64, number);
        QFETCH(QByteArray, expected);
        QCOMPARE(QByteArray::fromStdString(text::ToString(number)), expected);
    }

    // Each byte that is no part of a character becomes U+FFFD, one for one,
    // and the characters around it stay.
    void validUtf8_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("valid");
        QTest::newRow("valid") << QByteArray("Ärger 日本語 🎉") << QString("Ärger 日本語 🎉");
        QTest::newRow("empty") << QByteArray() << QString();
        // Each stray continuation byte becomes its own U+FFFD, so two bytes give two.
        QTest::newRow("lone continuation bytes") << QByteArray(
                                                        "a\x80\x80"
                                                        "b")
                                                 << QString("a\uFFFD\uFFFDb");
        // These two bytes each begin a multi-byte sequence that never follows, so each is
        // replaced.
        QTest::newRow("Latin-1") << QByteArray("Gr\xFC\xDF") << QString("Gr\uFFFD\uFFFD");
        // E2 82 starts a three-byte character but 'b' comes third, so both bytes are replaced and
        // 'b' stays; F0 9F is cut off by the end, again two replacements.
        QTest::newRow("character cut short") << QByteArray(
                                                    "a\xE2\x82"
                                                    "b\xF0\x9F")
                                             << QString("a\uFFFD\uFFFDb\uFFFD\uFFFD");
        // Overlong forms are refused: all five bytes are replaced one for one, not one replacement
        // per sequence.
        QTest::newRow("overlong") << QByteArray("\xC0\xAF\xE0\x80\xAF")
                                  << QString(5, QChar(0xFFFD));
        // These bytes would encode a UTF-16 surrogate, which UTF-8 may not hold.
        QTest::newRow("surrogate") << QByteArray("\xED\xA0\x80") << QString(3, QChar(0xFFFD));
        // This sequence would encode a value above U+10FFFF.
        QTest::newRow("beyond U+10FFFF")
            << QByteArray("\xF4\x90\x80\x80") << QString(4, QChar(0xFFFD));
        // The highest code point and U+FFFF are valid and pass unchanged.
        QTest::newRow("largest") << QByteArray("\xF4\x8F\xBF\xBF\xEF\xBF\xBF")
                                 << QString::fromUcs4(U"\U0010FFFF\uFFFF");
    }
    void validUtf8()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, valid);
        const std::string result =
            text::ValidUtf8(std::string_view(bytes.constData(), bytes.size()));
        QCOMPARE(QString::fromStdString(result), valid);
        // fromStdString would itself replace bad bytes, so only the byte comparison proves that
        // the result holds exactly EF BF BD for each bad byte.
        QCOMPARE(QByteArray::fromStdString(result), valid.toUtf8());
        // The text counts as valid exactly when nothing had to be replaced.
        QCOMPARE(text::IsValidUtf8(bytes.toStdString()), bytes == valid.toUtf8());
    }

    void endOfLine()
    {
#ifdef Q_OS_WIN
        // EndOfLine gives the platform's line end, CR LF on Windows and LF elsewhere.
        QCOMPARE(QByteArray::fromStdString(text::EndOfLine()), QByteArray("\r\n"));
#else
        QCOMPARE(QByteArray::fromStdString(text::EndOfLine()), QByteArray("\n"));
#endif
    }
};

QTEST_APPLESS_MAIN(TestText)
#include "test_text.moc"
