#include "framework/process/Shell.h"

#include "framework/base/BoundedText.h"
#include "framework/base/Exceptions.h"
#include "framework/base/LineDecoder.h"
#include "framework/loop/Quit.h"
#include "framework/process/CommandLine.h"

#include <QDeadlineTimer>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QTimer>

#include <thread>
#include <utility>

#ifdef Q_OS_UNIX
#include <unistd.h>
#include <cerrno>
#include <csignal>
#endif
#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace {

std::chrono::milliseconds& TimeLimitAfterQuit()
{
    static std::chrono::milliseconds limit = std::chrono::minutes(2);
    return limit;
}

// How long an ended line's interpreter may take to go.
constexpr int kEndingMilliseconds = 10000;

// How long what a line started has, once told to end, to clean up (Git
// removes its lock files at once) before what is left of it is killed.
constexpr int kCleanUpMilliseconds = 3000;

// cmd.exe prints its own messages in the console's OEM code page (on a
// German Windows "Das System kann den angegebenen Pfad nicht finden."),
// next to Git's UTF-8: a line that is not UTF-8 is read in that code page.
LineDecoder::Decoder OtherLineDecoder()
{
#ifdef Q_OS_WIN
    return [](std::string_view line) {
        const auto size = static_cast<int>(line.size());
        const int length = MultiByteToWideChar(CP_OEMCP, 0, line.data(), size, nullptr, 0);
        std::wstring wide(static_cast<std::size_t>(length), L'\0');
        MultiByteToWideChar(CP_OEMCP, 0, line.data(), size, wide.data(), length);
        return QString::fromStdWString(wide).toStdString();
    };
#else
    return nullptr;
#endif
}

// What the line printed on one channel: as much as a reader is shown of it,
// taken from the pipe as it arrives so that the line never blocks on a full
// pipe, and however much it prints, the memory it takes stays bounded.
class PrintedText {
public:
    void Add(const QByteArray& bytes)
    {
        text_.Append(lines_.Decode(
            std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size()))));
    }

    std::string Take()
    {
        text_.Append(lines_.Finish());
        std::string taken = text_.Text();
        text_.Clear();
        return taken;
    }

    void Clear()
    {
        lines_.Finish();
        text_.Clear();
    }

    std::size_t HeldBytes() const { return text_.HeldBytes() + lines_.HeldBytes(); }

private:
    LineDecoder lines_{OtherLineDecoder()};
    BoundedText text_;
};

}  // namespace

struct Shell::Impl {
    PrintedText output;
    PrintedText errors;
    // Ends the line once the time limit has passed after the program was
    // asked to quit; started by the first test of IsRunning after that.
    QTimer endTimer;
    bool endScheduled = false;
    // The interpreter's process id once the line has been told to end (on
    // POSIX systems also its process group's), and until when what it
    // started may clean up.
    qint64 toldToEnd = 0;
    QDeadlineTimer cleanUpEnds;
    // Last, so that it goes first: a process that it still has to end then
    // delivers what it printed last to the members above, not to freed ones.
    QProcess process;

    void CollectOutput() { output.Add(process.readAllStandardOutput()); }
    void CollectErrors() { errors.Add(process.readAllStandardError()); }

    // Ends the line as a user's stop would, so that Git cleans up after
    // itself; on POSIX systems what holds on is killed when this is called
    // again, once the time to clean up has passed.
    void EndLine()
    {
        // An ended line's process id is 0, and to kill() that names the
        // program's own process group.
        const qint64 pid = process.processId();
        if (pid <= 0) return;
#ifdef Q_OS_UNIX
        // The interpreter leads its own session, so its process group holds
        // everything that the line started.
        if (toldToEnd != 0) {
            ::kill(-static_cast<pid_t>(pid), SIGKILL);
            return;
        }
        toldToEnd = pid;
        cleanUpEnds.setRemainingTime(kCleanUpMilliseconds);
        ::kill(-static_cast<pid_t>(pid), SIGTERM);
        endTimer.start(kCleanUpMilliseconds);
#else
        // cmd.exe answers no polite request; ending it stops the chain, and
        // the Git command that it started finishes on its own.
        toldToEnd = pid;
        process.kill();
#endif
    }

    // Once the line has been told to end, nothing that it started outlives
    // the shell: on POSIX systems what is left of its process group when the
    // time to clean up has passed is killed, though the interpreter may have
    // ended long before.
    void FinishEnding()
    {
#ifdef Q_OS_UNIX
        if (toldToEnd != 0) {
            // A group's id passes to no other process while any member is
            // left, an unreaped interpreter or a zombie included: looked at
            // every few milliseconds, the group is killed only while it is
            // known to be the line's.
            const auto group = static_cast<pid_t>(-toldToEnd);
            const auto groupLeft = [group] { return ::kill(group, 0) == 0 || errno == EPERM; };
            while (groupLeft() && !cleanUpEnds.hasExpired()) {
                // The interpreter is reaped as soon as it has ended.
                if (process.state() == QProcess::NotRunning) {
                    std::this_thread::sleep_for(std::chrono::milliseconds(10));
                } else {
                    process.waitForFinished(10);
                }
            }
            if (groupLeft()) ::kill(group, SIGKILL);
        }
#endif
        toldToEnd = 0;
        process.waitForFinished(kEndingMilliseconds);
    }

    // Sets up the interpreter, its line, its input and its surroundings.
    void Prepare(const std::string& line, OutputModes outputMode,
                 const std::vector<std::string>& unsetVariables, const std::string& folder)
    {
#ifdef Q_OS_WIN
        // The command line is given whole, as RequireFitsCmd counts it: Qt
        // would compose its own from a program and its arguments.
        commandLine = QString::fromStdString(commandline::CmdCommandLine(line)).toStdWString();
        process.setProgram(QString::fromStdString(commandline::CmdProgram()));
        process.setCreateProcessArgumentsModifier(
            [this](QProcess::CreateProcessArguments* arguments) {
                arguments->arguments = commandLine.data();
            });
#else
        process.setProgram(QStringLiteral("/bin/sh"));
        process.setArguments({QStringLiteral("-c"), QString::fromStdString(line)});
#endif
#ifdef Q_OS_UNIX
        // A new session has no controlling terminal, so nothing in the line
        // can open /dev/tty to ask for a password.
        process.setChildProcessModifier([] { ::setsid(); });
#endif
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("GIT_TERMINAL_PROMPT"), QStringLiteral("0"));
#ifdef Q_OS_WIN
        // cmd.exe then looks for the programs that the line names on the
        // search path only, never in the current folder (Microsoft's
        // documentation of NeedCurrentDirectoryForExePathW).
        environment.insert(QStringLiteral("NoDefaultCurrentDirectoryInExePath"),
                           QStringLiteral("1"));
#endif
        for (const std::string& name : unsetVariables) {
            environment.remove(QString::fromStdString(name));
        }
        process.setProcessEnvironment(environment);
        process.setProcessChannelMode(outputMode == OutputModes::Merged
                                          ? QProcess::MergedChannels
                                          : QProcess::SeparateChannels);
        process.setStandardInputFile(QProcess::nullDevice());
        process.setWorkingDirectory(QString::fromStdString(folder));
    }

#ifdef Q_OS_WIN
    // The command line that cmd.exe is started with, kept for the start.
    std::wstring commandLine;
#endif
};

Shell::Shell() : impl_(std::make_unique<Impl>())
{
    QObject::connect(&impl_->process, &QProcess::readyReadStandardOutput,
                     [impl = impl_.get()] { impl->CollectOutput(); });
    QObject::connect(&impl_->process, &QProcess::readyReadStandardError,
                     [impl = impl_.get()] { impl->CollectErrors(); });
    impl_->endTimer.setSingleShot(true);
    QObject::connect(&impl_->endTimer, &QTimer::timeout, [impl = impl_.get()] { impl->EndLine(); });
    // An ended line leaves nothing to end.
    QObject::connect(&impl_->process, &QProcess::finished, &impl_->endTimer, &QTimer::stop);
}

Shell::~Shell()
{
    QProcess& process = impl_->process;
    const auto limit = static_cast<int>(TimeLimitAfterQuit().count());
    if (process.state() != QProcess::NotRunning && impl_->toldToEnd == 0 &&
        !process.waitForFinished(limit)) {
        impl_->EndLine();
    }
    impl_->FinishEnding();
}

void Shell::SetTimeLimitAfterQuit(std::chrono::milliseconds limit)
{
    TimeLimitAfterQuit() = limit;
}

void Shell::Execute(const std::string& commandLine)
{
    if (impl_->process.state() != QProcess::NotRunning) {
        throw RuntimeException("The previous command line is still running.");
    }
    // What an earlier line that was told to end left behind goes first.
    impl_->FinishEnding();
    impl_->output.Clear();
    impl_->errors.Clear();
    impl_->endScheduled = false;
    impl_->Prepare(commandLine, OutputMode, UnsetVariables, WorkingDirectory);
    impl_->process.start();
    if (!impl_->process.waitForStarted(-1)) {
        throw IOException(impl_->process.errorString().toStdString());
    }
}

bool Shell::IsRunning() const
{
    QProcess& process = impl_->process;
    // Looks for the end now, without waiting, rather than only when the event
    // loop next runs.
    if (process.state() == QProcess::NotRunning || process.waitForFinished(0)) return false;
    // A quitting program has no window left to show the line's end: no
    // process may outlast it without end.
    if (RuntimeQuitting() && !impl_->endScheduled) {
        impl_->endScheduled = true;
        impl_->endTimer.start(TimeLimitAfterQuit());
    }
    return true;
}

std::string Shell::ReadAll()
{
    impl_->CollectOutput();
    return impl_->output.Take();
}

std::string Shell::ReadErrors()
{
    impl_->CollectErrors();
    return impl_->errors.Take();
}

std::size_t Shell::HeldBytes() const
{
    return impl_->output.HeldBytes() + impl_->errors.HeldBytes();
}

int Shell::ExitCode() const
{
    const QProcess& process = impl_->process;
    if (process.state() != QProcess::NotRunning || process.exitStatus() == QProcess::CrashExit) {
        return -1;
    }
    return process.exitCode();
}
