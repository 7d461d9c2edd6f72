// The sponsor file: what a YAML reader makes of it.
//
// winGitHub.h comes first and the mode is then named at global scope: the
// window's header must declare no mode of its own beside the sponsor file's.
#include "windows/repository/winGitHub.h"
using ravelock::SponsorFileMode;

#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include "support/GitSandbox.h"

namespace {

// What a strict YAML reader (libyaml, through PyYAML) reads from content: the
// one text of the list under "custom", as UTF-8; or why it cannot.
struct YamlReading {
    bool ok = false;
    QByteArray text;
    QByteArray errors;
};

YamlReading ReadFundingFile(const QByteArray& content)
{
    static const char kReader[] = R"(
import sys, yaml
loader = getattr(yaml, "CSafeLoader", yaml.SafeLoader)
data = yaml.load(open(sys.argv[1], "rb"), Loader=loader)
if set(data) != {"custom"} or len(data["custom"]) != 1 or not isinstance(data["custom"][0], str):
    sys.exit("not one custom text: %r" % (data,))
sys.stdout.buffer.write(data["custom"][0].encode("utf-8"))
)";
    QTemporaryDir folder;
    const QString file = folder.filePath("FUNDING.yml");
    WriteFile(file, content);
    QProcess python;
    python.start("python3", {"-c", kReader, file});
    python.waitForFinished(30000);
    return {python.exitStatus() == QProcess::NormalExit && python.exitCode() == 0,
            python.readAllStandardOutput(), python.readAllStandardError()};
}

}  // namespace

class SponsorFileTest : public QObject {
    Q_OBJECT

private slots:
    void readsBackAsTyped_data()
    {
        QTest::addColumn<QByteArray>("link");
        QTest::newRow("plain address") << QByteArray("https://sponsor.example/alice");
        QTest::newRow("empty") << QByteArray("");
        QTest::newRow("quote, backslash, blanks at the ends")
            << QByteArray(" https://x.example/?q=\"a\"\\b ");
        QTest::newRow("pasted with a line end") << QByteArray("https://x.example/\n");
        QTest::newRow("CR LF, CR and LF inside") << QByteArray("a\r\nb\rc\nd");
        QTest::newRow("tabs") << QByteArray("\ta\t\tb\t");
        QTest::newRow("NUL") << QByteArray("a\0b", 3);
        QTest::newRow("U+0001, escape, U+001F, DEL") << QByteArray("\x01\x1b\x1f\x7f");
        QTest::newRow("C1 controls and NEL") << QByteArray("a\u0080b\u0085c\u009f");
        QTest::newRow("line and paragraph separators") << QByteArray("a\u2028b\u2029c");
        QTest::newRow("byte order mark, non-characters") << QByteArray("\ufeffa\ufffe\uffff");
        QTest::newRow("YAML's own characters")
            << QByteArray("- ? : , [ ] { } # & * ! | > ' % @ ` \\x41 \\u0041 '' \"\"");
        QTest::newRow("other scripts, emoji, no-break space")
            << QByteArray("Ärger 日本 🎉\u00a0\u200b\ufffd");
        QTest::newRow("blanks around a line end") << QByteArray("a  \n  b \\ \n");
    }

    void readsBackAsTyped()
    {
        QFETCH(QByteArray, link);
        const QByteArray content =
            QByteArray::fromStdString(ravelock::FundingFileContent(link.toStdString()));
        QVERIFY2(content.startsWith("custom: [\"") && content.endsWith("\"]"), content);
        // One line: every line end went into an escape.
        QVERIFY2(!content.contains('\n') && !content.contains('\r'), content);
        const YamlReading reading = ReadFundingFile(content);
        QVERIFY2(reading.ok, content + "\n" + reading.errors);
        QCOMPARE(reading.text, link);
    }

    // The text keeps its exact bytes where nothing needs escaping, as a file
    // written by hand would.
    void plainTextStaysAsTyped()
    {
        QCOMPARE(ravelock::FundingFileContent("https://x.example/ä 日本"),
                 std::string("custom: [\"https://x.example/ä 日本\"]"));
        QCOMPARE(ravelock::FundingFileContent(" a\"b\\c "),
                 std::string("custom: [\" a\\\"b\\\\c \"]"));
        QCOMPARE(ravelock::FundingFileContent(std::string("\0\t\n\x7f", 4)),
                 std::string("custom: [\"\\0\\t\\n\\x7F\"]"));
    }
};

QTEST_GUILESS_MAIN(SponsorFileTest)
#include "test_sponsor_file.moc"
