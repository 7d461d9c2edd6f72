// The shell on Windows runs one line under cmd.exe: the command line that
// cmd.exe is started with, its output, its exit status, a line whose
// program fails, the folder that it runs in, the wait that keeps the event
// loop running, and the end of a line that outlasts its time. The Linux
// side is tests/framework/process/test_shell.cpp.
//
// Wine's cmd.exe goes on after a failure at && and ||, where Windows' stops
// or skips: no line here relies on either. The chains of Git commands that
// rely on them are table-tested against Windows' rules in
// tests/windows/repository/test_git_command_lines.cpp.
// First: the headers after it build on it.
#include <windows.h>

#include <tlhelp32.h>
#include <winternl.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "framework/base/Exceptions.h"
#include "framework/process/CommandLine.h"
#include "framework/process/Shell.h"
#include "support/GitSandbox.h"
#include "support/ScopedSettings.h"

namespace {

// The program's wait: test first, then let the event loop run until
// something happens.
void WaitLikeTheProgram(Shell& shell)
{
    while (shell.IsRunning()) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
}

QByteArray Run(Shell& shell, const std::string& line)
{
    shell.ExecuteMode = Shell::ExecuteModes::Interactive;
    shell.Execute(line);
    WaitLikeTheProgram(shell);
    return QByteArray::fromStdString(shell.ReadAll());
}

std::string Quoted(const QString& text)
{
    return commandline::QuoteCmd(QDir::toNativeSeparators(text).toStdString());
}

// A line that runs until the file exists, then removes it and prints "went".
std::string WaitFor(const QString& file)
{
    return Quoted(QCoreApplication::applicationDirPath() + "/wait_for_file.exe") + " " +
           Quoted(file);
}

// The process id of the cmd.exe that this program started, or 0.
DWORD ChildInterpreter()
{
    DWORD found = 0;
    const HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
    PROCESSENTRY32W entry{};
    entry.dwSize = sizeof entry;
    for (BOOL more = Process32FirstW(snapshot, &entry); more && found == 0;
         more = Process32NextW(snapshot, &entry)) {
        if (entry.th32ParentProcessID == GetCurrentProcessId() &&
            _wcsicmp(entry.szExeFile, L"cmd.exe") == 0) {
            found = entry.th32ProcessID;
        }
    }
    CloseHandle(snapshot);
    return found;
}

// The command line that a process was started with, as it holds it itself.
QString CommandLineOf(DWORD processId)
{
    const HANDLE process =
        OpenProcess(PROCESS_QUERY_INFORMATION | PROCESS_VM_READ, FALSE, processId);
    PROCESS_BASIC_INFORMATION basic{};
    PEB peb{};
    RTL_USER_PROCESS_PARAMETERS parameters{};
    std::wstring line;
    if (NtQueryInformationProcess(process, ProcessBasicInformation, &basic, sizeof basic,
                                  nullptr) == 0 &&
        ReadProcessMemory(process, basic.PebBaseAddress, &peb, sizeof peb, nullptr) &&
        ReadProcessMemory(process, peb.ProcessParameters, &parameters, sizeof parameters,
                          nullptr)) {
        line.resize(parameters.CommandLine.Length / sizeof(wchar_t));
        ReadProcessMemory(process, parameters.CommandLine.Buffer, line.data(),
                          parameters.CommandLine.Length, nullptr);
    }
    CloseHandle(process);
    return QString::fromStdWString(line);
}

}  // namespace

class TestShellWindows : public QObject {
    Q_OBJECT

private slots:
    void outputAndExitStatus_data()
    {
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<QByteArray>("output");
        QTest::addColumn<int>("exitCode");
        QTest::newRow("prints nothing") << QByteArray("rem") << QByteArray() << 0;
        QTest::newRow("output") << QByteArray("echo one& echo two") << QByteArray("one\r\ntwo\r\n")
                                << 0;
        QTest::newRow("exit status") << QByteArray("echo hi& exit 3") << QByteArray("hi\r\n") << 3;
        QTest::newRow("a program that fails")
            << QByteArray("echo before& cmd /d /c exit 4") << QByteArray("before\r\n") << 4;
        QTest::newRow("no such program")
            << QByteArray("ravelock-no-such-program") << QByteArray() << 9009;
        QTest::newRow("standard error joins, in order")
            << QByteArray("echo out1& echo err1>&2& echo out2")
            << QByteArray("out1\r\nerr1\r\nout2\r\n") << 0;
        // Empty input: a read of it ends at once rather than waiting.
        QTest::newRow("nothing to read") << QByteArray("set /p answer=& echo read nothing")
                                         << QByteArray("read nothing\r\n") << 0;
    }
    void outputAndExitStatus()
    {
        QFETCH(QByteArray, line);
        QFETCH(QByteArray, output);
        QFETCH(int, exitCode);
        Shell shell;
        const QByteArray printed = Run(shell, line.toStdString());
        // cmd.exe's own report of a missing program is in the system's
        // language: only its exit status is compared.
        if (exitCode != 9009) QCOMPARE(printed, output);
        QCOMPARE(shell.ExitCode(), exitCode);
    }

    // cmd.exe gets the very command line whose length RequireFitsCmd
    // counts: Qt, given a program and its arguments, would put two blanks
    // between them.
    void cmdStartsWithTheCountedLine()
    {
        QTemporaryDir folder;
        const std::string line = WaitFor(folder.filePath("go")) + " && echo  two  blanks";
        Shell shell;
        shell.Execute(line);
        const DWORD interpreter = ChildInterpreter();
        QVERIFY(interpreter != 0);
        const QString started = CommandLineOf(interpreter);
        WriteFile(folder.filePath("go"), "go");
        WaitLikeTheProgram(shell);
        QCOMPARE(started, QString::fromStdString(commandline::CmdCommandLine(line)));
    }

    // The line runs in the working folder, whatever the program's current
    // one; in one that cannot be entered it does not run at all.
    void workingDirectory()
    {
        QTemporaryDir folder;
        Shell shell;
        shell.WorkingDirectory = QDir::toNativeSeparators(folder.path()).toStdString();
        QCOMPARE(Run(shell, "cd"), QDir::toNativeSeparators(folder.path()).toUtf8() + "\r\n");
        shell.WorkingDirectory = QDir::toNativeSeparators(folder.filePath("missing")).toStdString();
        QVERIFY_THROWS_EXCEPTION(IOException, shell.Execute("echo ran>ran"));
        QVERIFY(!shell.IsRunning());
        QVERIFY(!QFile::exists("ran"));
        QVERIFY(QDir(folder.path()).isEmpty());
    }

    void separateErrors()
    {
        Shell shell;
        shell.OutputMode = Shell::OutputModes::Separate;
        QCOMPARE(Run(shell, "echo out1& echo warning>&2& echo out2& exit 2"),
                 QByteArray("out1\r\nout2\r\n"));
        QCOMPARE(QByteArray::fromStdString(shell.ReadErrors()), QByteArray("warning\r\n"));
        QCOMPARE(shell.ExitCode(), 2);
    }

    // Git never prompts; a variable left out is undefined, which cmd.exe
    // shows as the name between percent signs.
    void environment()
    {
        const ScopedVariable kept("RAVELOCK_TEST_KEPT", "kept");
        const ScopedVariable unset("RAVELOCK_TEST_UNSET", "inherited");
        Shell shell;
        shell.UnsetVariables = {"RAVELOCK_TEST_UNSET"};
        QCOMPARE(
            Run(shell, "echo %GIT_TERMINAL_PROMPT%:%RAVELOCK_TEST_KEPT%:%RAVELOCK_TEST_UNSET%"),
            QByteArray("0:kept:%RAVELOCK_TEST_UNSET%\r\n"));
    }

    // While the line runs, IsRunning says so at once and the event loop
    // goes on: here a timer of the loop is what lets the line end.
    void eventLoopRunsWhileTheLineRuns()
    {
        QTemporaryDir folder;
        const QString go = folder.filePath("go");
        Shell shell;
        shell.ExecuteMode = Shell::ExecuteModes::Interactive;
        shell.Execute(WaitFor(go));
        QVERIFY(shell.IsRunning());
        QCOMPARE(shell.ExitCode(), -1);
        QVERIFY_THROWS_EXCEPTION(RuntimeException, shell.Execute("rem"));
        int turns = 0;
        QTimer timer;
        QObject::connect(&timer, &QTimer::timeout, [&] {
            if (++turns == 5) WriteFile(go, "go");
        });
        timer.start(20);
        WaitLikeTheProgram(shell);
        QVERIFY2(turns >= 5, qPrintable(QString::number(turns)));
        QCOMPARE(QByteArray::fromStdString(shell.ReadAll()), QByteArray("went\r\n"));
        QCOMPARE(shell.ExitCode(), 0);
    }

    // Released while the line runs, the shell lets it finish.
    void destructorLetsTheLineFinish()
    {
        QTemporaryDir folder;
        {
            Shell shell;
            shell.ExecuteMode = Shell::ExecuteModes::Interactive;
            shell.Execute(WaitFor(folder.filePath("go")) + " && echo finished>" +
                          Quoted(folder.filePath("end")));
            WriteFile(folder.filePath("go"), "go");
        }
        QCOMPARE(FileContent(folder.filePath("end")), QByteArray("finished\r\n"));
    }

    // Past the time limit cmd.exe is ended, which ends the line: nothing is
    // waited on. The program that the line started finishes on its own.
    void destructorEndsALineThatOutlastsTheLimit()
    {
        QTemporaryDir folder;
        const ScopedTimeLimitAfterQuit limit(std::chrono::milliseconds(300));
        QElapsedTimer released;
        {
            Shell shell;
            shell.ExecuteMode = Shell::ExecuteModes::Interactive;
            shell.Execute(WaitFor(folder.filePath("go")));
            released.start();
        }
        const qint64 waited = released.elapsed();
        QVERIFY2(waited < 10000, qPrintable(QString::number(waited)));
        // The program goes once it has seen the file.
        WriteFile(folder.filePath("go"), "go");
        QTRY_VERIFY_WITH_TIMEOUT(!QFile::exists(folder.filePath("go")), 60000);
    }
};

QTEST_GUILESS_MAIN(TestShellWindows)
#include "test_shell_windows.moc"
