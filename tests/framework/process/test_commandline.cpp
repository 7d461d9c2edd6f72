// Quoting must carry any text to its command as one argument, unchanged,
// and let nothing in it act on the command interpreter.
#include "framework/base/Exceptions.h"
#include "framework/process/CommandLine.h"
#include "framework/process/Shell.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

class TestCommandLine : public QObject {
    Q_OBJECT

private slots:
    // Each row: the text, its exact sh quoting and its exact cmd.exe quoting
    // (a null cmd text: QuoteCmd refuses it). The cmd.exe column follows the
    // documented rules of Windows' cmd.exe. tests/windows/test_runtime_quoting.cpp
    // round-trips both layers through a real CreateProcess and cmd.exe; under
    // Wine, whose cmd.exe carries carets as Windows' does (^" included) but
    // expands a %name% whatever carets stand in it, this table alone judges
    // the texts that hold one.
    void quoting_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QByteArray>("posix");
        QTest::addColumn<QByteArray>("cmd");
        QTest::newRow("plain") << QByteArray("abc") << QByteArray("'abc'")
                               << QByteArray("^\"abc^\"");
        QTest::newRow("empty") << QByteArray("") << QByteArray("''") << QByteArray("^\"^\"");
        QTest::newRow("blanks") << QByteArray("a b  c") << QByteArray("'a b  c'")
                                << QByteArray("^\"a b  c^\"");
        QTest::newRow("single quote")
            << QByteArray("it's") << QByteArray("'it'\\''s'") << QByteArray("^\"it's^\"");
        QTest::newRow("breaking out of single quotes")
            << QByteArray("'; touch pwned; '") << QByteArray("''\\''; touch pwned; '\\'''")
            << QByteArray("^\"'; touch pwned; '^\"");
        QTest::newRow("double quotes") << QByteArray("say \"hi\"") << QByteArray("'say \"hi\"'")
                                       << QByteArray("^\"say \\^\"hi\\^\"^\"");
        QTest::newRow("breaking out of double quotes")
            << QByteArray("\" & touch pwned & \"") << QByteArray("'\" & touch pwned & \"'")
            << QByteArray("^\"\\^\" ^& touch pwned ^& \\^\"^\"");
        QTest::newRow("backslash inside")
            << QByteArray("a\\b") << QByteArray("'a\\b'") << QByteArray("^\"a\\b^\"");
        QTest::newRow("backslashes before a quote")
            << QByteArray("a\\\\\"b") << QByteArray("'a\\\\\"b'")
            << QByteArray("^\"a\\\\\\\\\\^\"b^\"");
        QTest::newRow("backslash and quote at the end")
            << QByteArray("\\\"") << QByteArray("'\\\"'") << QByteArray("^\"\\\\\\^\"^\"");
        QTest::newRow("backslash at the end")
            << QByteArray("C:\\dir\\") << QByteArray("'C:\\dir\\'")
            << QByteArray("^\"C:\\dir\\\\^\"");
        QTest::newRow("cmd operators") << QByteArray("a&b|c<d>e^f") << QByteArray("'a&b|c<d>e^f'")
                                       << QByteArray("^\"a^&b^|c^<d^>e^^f^\"");
        QTest::newRow("cmd expansions")
            << QByteArray("%PATH% !x! (y)") << QByteArray("'%PATH% !x! (y)'")
            << QByteArray("^\"^%PATH^% ^!x^! ^(y^)^\"");
        QTest::newRow("sh substitution")
            << QByteArray("$(touch pwned)") << QByteArray("'$(touch pwned)'")
            << QByteArray("^\"$^(touch pwned^)^\"");
        QTest::newRow("backquotes") << QByteArray("`touch pwned`") << QByteArray("'`touch pwned`'")
                                    << QByteArray("^\"`touch pwned`^\"");
        QTest::newRow("sh separators and variables")
            << QByteArray("x; touch pwned > $HOME/pwned")
            << QByteArray("'x; touch pwned > $HOME/pwned'")
            << QByteArray("^\"x; touch pwned ^> $HOME/pwned^\"");
        QTest::newRow("non-ASCII") << QByteArray("Ärger 日本語 🎉") << QByteArray("'Ärger 日本語 🎉'")
                                   << QByteArray("^\"Ärger 日本語 🎉^\"");
        QTest::newRow("tab") << QByteArray("a\tb") << QByteArray("'a\tb'")
                             << QByteArray("^\"a\tb^\"");
        QTest::newRow("line feed")
            << QByteArray("a\nb; touch pwned") << QByteArray("'a\nb; touch pwned'") << QByteArray();
        QTest::newRow("carriage return")
            << QByteArray("a\rb") << QByteArray("'a\rb'") << QByteArray();
    }
    void quoting()
    {
        QFETCH(QByteArray, text);
        QFETCH(QByteArray, posix);
        QFETCH(QByteArray, cmd);
        QCOMPARE(QByteArray::fromStdString(commandline::QuotePosix(text.toStdString())), posix);
        if (cmd.isNull()) {
            QVERIFY_THROWS_EXCEPTION(InvalidArgumentException,
                                     commandline::QuoteCmd(text.toStdString()));
        } else {
            QCOMPARE(QByteArray::fromStdString(commandline::QuoteCmd(text.toStdString())), cmd);
        }
    }

    // The real /bin/sh must hand each text to printf unchanged and run
    // nothing that the text contains.
    void quotingThroughSh_data() { quoting_data(); }
    void quotingThroughSh()
    {
        QFETCH(QByteArray, text);
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const std::string line = "cd " + commandline::QuotePosix(folder.path().toStdString()) +
                                 " && printf '%s' " + commandline::QuotePosix(text.toStdString());
        Shell shell;
        shell.Execute(line);
        while (shell.IsRunning()) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        QCOMPARE(QByteArray::fromStdString(shell.ReadAll()), text);
        QCOMPARE(shell.ExitCode(), 0);
        QVERIFY(QDir(folder.path()).isEmpty());
    }

    // cmd.exe reads at most 8191 characters of its command line, which
    // holds the line inside what Shell starts it with: "cmd.exe" /d /v:off
    // /s /c "…", 28 characters (here, where cmd.exe is only counted, by
    // its name). A character beyond the Basic Multilingual Plane counts
    // twice, as Windows counts it in UTF-16. That Shell starts cmd.exe
    // with exactly that line is tests/platform-windows/test_shell_windows.cpp's.
    void cmdLineLength_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<bool>("fits");
        QTest::newRow("8163 characters") << QString(8163, 'a') << true;
        QTest::newRow("8164 characters") << QString(8164, 'a') << false;
        QTest::newRow("8163 in UTF-16") << QString("🎉").repeated(4081) + "a" << true;
        QTest::newRow("8164 in UTF-16") << QString("🎉").repeated(4082) << false;
        QTest::newRow("8163 not in ASCII") << QString("日").repeated(8163) << true;
    }
    void cmdLineLength()
    {
        QFETCH(QString, line);
        QFETCH(bool, fits);
        QCOMPARE(QString::fromStdString(commandline::CmdCommandLine(line.toStdString())),
                 "\"cmd.exe\" /d /v:off /s /c \"" + line + '"');
        if (fits) {
            commandline::RequireFitsCmd(line.toStdString());
        } else {
            QVERIFY_THROWS_EXCEPTION(InvalidArgumentException,
                                     commandline::RequireFitsCmd(line.toStdString()));
        }
    }

    // cmd.exe's current folder takes at most 258 characters, counted as
    // Windows counts them and without the backslash that ends a drive's
    // root.
    void cmdFolderLength_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<bool>("enters");
        const QString base = "C:\\" + QString(249, 'a');
        QTest::newRow("258 characters") << base + "\\bbbbb" << true;
        QTest::newRow("259 characters") << base + "\\bbbbbb" << false;
        QTest::newRow("258 characters and a backslash") << base + "\\bbbbb\\" << true;
        QTest::newRow("258 characters, one beyond the Basic Multilingual Plane")
            << base + "\\bbb🎉" << true;
        QTest::newRow("259 characters, one beyond the Basic Multilingual Plane")
            << base + "\\bbbb🎉" << false;
        QTest::newRow("258 characters not in ASCII")
            << "C:\\" + QString("日").repeated(255) << true;
        QTest::newRow("a drive's root") << "C:\\" << true;
        QTest::newRow("a network folder, counted whole")
            << "\\\\server\\share\\" + QString(244, 'a') << false;
    }
    void cmdFolderLength()
    {
        QFETCH(QString, folder);
        QFETCH(bool, enters);
        if (enters) {
            commandline::RequireCmdCanEnter(folder.toStdString());
        } else {
            QVERIFY_THROWS_EXCEPTION(InvalidArgumentException,
                                     commandline::RequireCmdCanEnter(folder.toStdString()));
        }
    }

    void nulCannotBeCarried()
    {
        const std::string text("a\0b", 3);
        QVERIFY_THROWS_EXCEPTION(InvalidArgumentException, commandline::QuotePosix(text));
        QVERIFY_THROWS_EXCEPTION(InvalidArgumentException, commandline::QuoteCmd(text));
    }

    void platformHasDrives()
    {
#ifdef Q_OS_WIN
        QVERIFY(commandline::PlatformHasDrives());
#else
        QVERIFY(!commandline::PlatformHasDrives());
#endif
    }
};

QTEST_GUILESS_MAIN(TestCommandLine)
#include "test_commandline.moc"
