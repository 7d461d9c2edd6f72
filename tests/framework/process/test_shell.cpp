// The shell runs one line under /bin/sh: output merged in order, no input,
// no terminal, and the window kept responsive while it runs.
#include "framework/base/Exceptions.h"
#include "framework/process/CommandLine.h"
#include "framework/process/Shell.h"
#include "framework/runtime/Runtime.h"
#include "support/GitSandbox.h"
#include "support/NotedProcesses.h"
#include "support/ScopedSettings.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <unistd.h>
#include <algorithm>
#include <csignal>

namespace {

// The program's wait: test first, then let the event loop run until
// something happens.
void WaitLikeTheProgram(Shell& shell)
{
    while (shell.IsRunning()) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
}

// Runs line the way the program does and returns what it printed.
QByteArray Run(Shell& shell, const std::string& line)
{
    shell.Execute(line);
    WaitLikeTheProgram(shell);
    return QByteArray::fromStdString(shell.ReadAll());
}

// The whole line runs in the folder, what it starts in the background too.
std::string InFolder(const QTemporaryDir& folder, const std::string& line)
{
    return "cd " + commandline::QuotePosix(folder.path().toStdString()) + " || exit; " + line;
}

}  // namespace

class TestShell : public QObject {
    Q_OBJECT

private slots:
    void mergedOutputInOrder()
    {
        Shell shell;
        QCOMPARE(Run(shell, "echo out1; echo err1 >&2; echo out2; sleep 0.1; echo err2 >&2"),
                 QByteArray("out1\nerr1\nout2\nerr2\n"));
        QCOMPARE(QByteArray::fromStdString(shell.ReadAll()), QByteArray());
    }

    // Standard error kept apart leaves standard output exactly as printed.
    void separateErrors()
    {
        Shell shell;
        shell.OutputMode = Shell::OutputModes::Separate;
        shell.Execute("echo out1; echo warning >&2; echo out2; exit 2");
        WaitLikeTheProgram(shell);
        QCOMPARE(QByteArray::fromStdString(shell.ReadAll()), QByteArray("out1\nout2\n"));
        QCOMPARE(QByteArray::fromStdString(shell.ReadErrors()), QByteArray("warning\n"));
        QCOMPARE(shell.ExitCode(), 2);
    }

    void unsetVariablesAreNotInherited()
    {
        const ScopedVariable kept("RAVELOCK_TEST_KEPT", "kept");
        const ScopedVariable unset("RAVELOCK_TEST_UNSET", "inherited");
        Shell shell;
        shell.UnsetVariables = {"RAVELOCK_TEST_UNSET"};
        QCOMPARE(Run(shell, "echo \"$RAVELOCK_TEST_KEPT:${RAVELOCK_TEST_UNSET-unset}\""),
                 QByteArray("kept:unset\n"));
    }

    void exitCodeAndOutput_data()
    {
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QByteArray>("output");
        QTest::newRow("prints nothing") << QByteArray("true") << 0 << QByteArray();
        QTest::newRow("exit status") << QByteArray("echo hi; exit 3") << 3 << QByteArray("hi\n");
        QTest::newRow("chain stops at a failure")
            << QByteArray("echo one && false && echo two") << 1 << QByteArray("one\n");
        QTest::newRow("crash") << QByteArray("kill -9 $$") << -1 << QByteArray();
        QTest::newRow("non-ASCII") << QByteArray("printf 'Ärger 🎉'") << 0 << QByteArray("Ärger 🎉");
        QTest::newRow("not UTF-8")
            << QByteArray("printf 'a\\200b\\303'") << 0 << QByteArray("a\uFFFDb\uFFFD");
    }
    void exitCodeAndOutput()
    {
        QFETCH(QByteArray, line);
        QFETCH(int, exitCode);
        QFETCH(QByteArray, output);
        Shell shell;
        QCOMPARE(Run(shell, line.toStdString()), output);
        QCOMPARE(shell.ExitCode(), exitCode);
    }

    void runningUntilTheLineEnds()
    {
        QTemporaryDir folder;
        Shell shell;
        shell.Execute(InFolder(folder, "while [ ! -e go ]; do sleep 0.02; done; echo went"));
        QVERIFY(shell.IsRunning());
        QCOMPARE(shell.ExitCode(), -1);
        QVERIFY_THROWS_EXCEPTION(RuntimeException, shell.Execute("true"));
        QFile(folder.filePath("go")).open(QIODevice::WriteOnly);
        WaitLikeTheProgram(shell);
        QCOMPARE(QByteArray::fromStdString(shell.ReadAll()), QByteArray("went\n"));
        QCOMPARE(shell.ExitCode(), 0);
    }

    // However much a line prints, the shell holds only what a reader is
    // shown of it: its beginning and its end, and how much fell between.
    void megabytesOfOutputKeepTheirBeginningAndEnd_data()
    {
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<QByteArray>("printed");
        QTest::addColumn<qint64>("lines");
        QTest::newRow("in lines") << QByteArray("yes 0123456789abcdefghijklmnopqrstuvwxyz")
                                  << QByteArray("0123456789abcdefghijklmnopqrstuvwxyz\n")
                                  << qint64(50000000 / 37);
        QTest::newRow("on one line")
            << QByteArray("yes '' | tr '\\n' x") << QByteArray("x") << qint64(0);
    }
    void megabytesOfOutputKeepTheirBeginningAndEnd()
    {
        QFETCH(QByteArray, line);
        QFETCH(QByteArray, printed);
        QFETCH(qint64, lines);
        const qint64 bytes = lines > 0 ? lines * printed.size() : 50000000;
        Shell shell;
        shell.Execute(line.toStdString() + " | head -c " + std::to_string(bytes));
        std::size_t mostHeld = 0;
        while (shell.IsRunning()) {
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
            mostHeld = std::max(mostHeld, shell.HeldBytes());
        }
        const QByteArray output = QByteArray::fromStdString(shell.ReadAll());
        QVERIFY2(mostHeld < 4 * 1024 * 1024, qPrintable(QString::number(mostHeld)));
        QVERIFY(shell.HeldBytes() < 1024);

        const QRegularExpression note(
            R"(\[\.\.\. (?:([\d,]+) lines \()?(\d+\.\d) MB\)? left out \.\.\.\]\n)");
        const QRegularExpressionMatch match = note.match(QString::fromLatin1(output));
        QVERIFY(match.hasMatch());
        QByteArray beginning = output.left(match.capturedStart());
        QVERIFY(beginning.endsWith('\n'));
        // The line end that the note's own line needs
        if (lines == 0) beginning.chop(1);
        const QByteArray shown = beginning + output.mid(match.capturedEnd());
        QVERIFY(shown.size() <= 512 * 1024);
        QCOMPARE(shown, printed.repeated(shown.size() / printed.size()));
        QCOMPARE(match.captured(1).remove(',').toLongLong() + shown.count('\n'), lines);
        QCOMPARE(match.captured(2), QString::number(double(bytes - shown.size()) / 1e6, 'f', 1));
    }

    // The line runs in the working folder, whatever the program's current
    // one; in one that cannot be entered it does not run at all.
    void workingDirectory()
    {
        QTemporaryDir current;
        QTemporaryDir folder;
        const QString oldCurrent = QDir::currentPath();
        const auto restore = qScopeGuard([&] { QDir::setCurrent(oldCurrent); });
        QVERIFY(QDir::setCurrent(current.path()));
        Shell shell;
        shell.WorkingDirectory = folder.path().toStdString();
        QCOMPARE(Run(shell, "pwd"), folder.path().toUtf8() + '\n');

        const std::string missing = folder.filePath("missing").toStdString();
        shell.WorkingDirectory = missing;
        QVERIFY_THROWS_EXCEPTION(IOException, shell.Execute("echo ran > ran"));
        QVERIFY(!shell.IsRunning());
        QVERIFY(QDir(current.path()).isEmpty());
        QVERIFY(QDir(folder.path()).isEmpty());
    }

    // Noticed without the event loop's help, so the program's wait makes no
    // turn at all for a line that has already ended.
    void endNoticedAtTheTest()
    {
        Shell shell;
        shell.Execute("echo done");
        const QDeadlineTimer deadline(60000);
        while (shell.IsRunning() && !deadline.hasExpired()) {
            QThread::msleep(10);
        }
        QVERIFY(!shell.IsRunning());
        QCOMPARE(QByteArray::fromStdString(shell.ReadAll()), QByteArray("done\n"));
    }

    void nothingToReadAndNoTerminal()
    {
        const ScopedVariable mark("RAVELOCK_MARK", "inherited");
        Shell shell;
        const QByteArray output =
            Run(shell,
                "timeout 10 cat; readlink /proc/self/fd/0; "
                "if (exec 3</dev/tty) 2>/dev/null; then echo terminal; else echo no terminal; fi; "
                "[ \"$(cut -d' ' -f6,7 /proc/$$/stat)\" = \"$$ 0\" ] && echo own session; "
                "echo \"$GIT_TERMINAL_PROMPT $RAVELOCK_MARK\"");
        QCOMPARE(output, QByteArray("/dev/null\nno terminal\nown session\n0 inherited\n"));
    }

    void destructorLetsTheLineFinish()
    {
        QTemporaryDir folder;
        {
            Shell shell;
            shell.Execute(InFolder(folder, "sleep 0.2; echo finished > end"));
        }
        QCOMPARE(QFile(folder.filePath("end")).exists(), true);
    }

    // Past the time limit the line's processes get SIGTERM, which a line can
    // answer (as Git does, by removing its lock files), and nothing waits on.
    void destructorEndsALineThatOutlastsTheLimit()
    {
        QTemporaryDir folder;
        const ScopedTimeLimitAfterQuit limit(std::chrono::milliseconds(300));
        QElapsedTimer released;
        {
            Shell shell;
            shell.Execute(InFolder(folder,
                                   "trap 'echo terminated > ended; exit 1' TERM; "
                                   "sleep 60 & wait; echo finished > ended"));
            released.start();
        }
        const qint64 waited = released.elapsed();
        QVERIFY2(waited < 10000, qPrintable(QString::number(waited)));
        QCOMPARE(FileContent(folder.filePath("ended")), QByteArray("terminated\n"));
    }

    // What ignores being told to end (a hung hook or filter, or the
    // interpreter itself) is killed once it has had a few seconds to clean
    // up: nothing of the line outlives its shell, and releasing the shell is
    // safe while the line still prints.
    void destructorKillsWhatIgnoresTheEnd_data()
    {
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<int>("processes");
        QTest::newRow("the line's children")
            << QByteArray(
                   "sh -c 'trap \"\" TERM; exec sleep 600' & echo $! >> pids; "
                   "echo $$ >> pids; wait")
            << 2;
        QTest::newRow("the interpreter too, printing on")
            << QByteArray(
                   "trap '' TERM; sleep 600 & echo $! >> pids; "
                   "yes printing & echo $! >> pids; echo $$ >> pids; wait")
            << 3;
    }
    void destructorKillsWhatIgnoresTheEnd()
    {
        QFETCH(QByteArray, line);
        QFETCH(int, processes);
        const ScopedTimeLimitAfterQuit limit(std::chrono::milliseconds(300));
        QTemporaryDir folder;
        const QString noted = folder.filePath("pids");
        {
            Shell shell;
            shell.Execute(InFolder(folder, line.toStdString()));
            QTRY_COMPARE(NotedProcesses(noted).size(), processes);
        }
        // A killed process takes a moment to go.
        QTRY_COMPARE(StillRunning(NotedProcesses(noted)), QList<qint64>());
    }

    // Quitting, the wait ends however the line answers being told to end:
    // what holds on is killed once its time to clean up has passed. Near the
    // end, as the run time stays quitting.
    void quittingKillsALineThatIgnoresTheEnd()
    {
        const ScopedTimeLimitAfterQuit limit(std::chrono::milliseconds(300));
        QTemporaryDir folder;
        const QString noted = folder.filePath("pids");
        Shell shell;
        shell.Execute(InFolder(folder,
                               "trap '' TERM; sleep 600 & echo $! >> pids; "
                               "echo $$ >> pids; wait"));
        QTRY_COMPARE(NotedProcesses(noted).size(), 2);
        RuntimeQuit(0);
        // Bounded, so that a line that is never ended fails the test.
        QVERIFY(QTest::qWaitFor([&shell] { return !shell.IsRunning(); }, 10000));
        QTRY_COMPARE(StillRunning(NotedProcesses(noted)), QList<qint64>());
    }

    // Once the line has ended there is nothing left to end: a time limit
    // that runs out then signals no process, least of all the program's own
    // process group, which an ended line's process id of 0 would name. Last,
    // as the run time stays quitting.
    void theEndOfALineSignalsNothingElse()
    {
        // A group of the test's own, so that a stray SIGTERM reaches nothing
        // else, and a handler that notes it.
        ::setpgid(0, 0);
        QCOMPARE(::getpgrp(), ::getpid());
        static volatile std::sig_atomic_t terminated = 0;
        struct sigaction noteIt = {};
        noteIt.sa_handler = [](int) { terminated = 1; };
        QCOMPARE(::sigaction(SIGTERM, &noteIt, nullptr), 0);

        const std::chrono::milliseconds limit(1000);
        const ScopedTimeLimitAfterQuit shortLimit(limit);
        QTemporaryDir folder;
        Shell shell;
        shell.Execute(InFolder(folder, "while [ ! -e go ]; do sleep 0.02; done"));
        RuntimeQuit(0);
        QElapsedTimer quitting;
        quitting.start();
        QVERIFY(shell.IsRunning());  // the time limit starts
        QFile(folder.filePath("go")).open(QIODevice::WriteOnly);
        WaitLikeTheProgram(shell);
        QVERIFY(quitting.elapsed() < limit.count());
        // The event loop runs on well past the limit.
        const QDeadlineTimer pastTheLimit(2 * limit -
                                          std::chrono::milliseconds(quitting.elapsed()));
        while (!pastTheLimit.hasExpired()) {
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents,
                                            static_cast<int>(pastTheLimit.remainingTime()));
        }
        QCOMPARE(int(terminated), 0);
        QCOMPARE(shell.ExitCode(), 0);
    }
};

QTEST_GUILESS_MAIN(TestShell)
#include "test_shell.moc"
