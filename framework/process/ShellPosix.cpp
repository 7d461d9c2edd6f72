// A line on POSIX systems: /bin/sh -c in a session of its own, whose process
// group holds everything that the line started and is ended as a whole.
#ifndef _WIN32
#include "framework/process/private/ShellImpl.h"

#include <QString>

#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <thread>

namespace {

// How long what a line started has, once told to end, to clean up (Git
// removes its lock files at once) before what is left of it is killed.
constexpr int kCleanUpMilliseconds = 3000;

}  // namespace

// sh passes on what the line's programs print as it is.
LineDecoder::Decoder Shell::Impl::OtherLineDecoder()
{
    return nullptr;
}

void Shell::Impl::SetInterpreter(const std::string& line)
{
    process.setProgram(QStringLiteral("/bin/sh"));
    process.setArguments({QStringLiteral("-c"), QString::fromStdString(line)});
    // A new session has no controlling terminal, so nothing in the line can
    // open /dev/tty to ask for a password.
    process.setChildProcessModifier([] { ::setsid(); });
}

void Shell::Impl::AddInterpreterVariables(QProcessEnvironment& /*environment*/) {}

void Shell::Impl::EndLine()
{
    // An ended line's process id is 0, and to kill() that names the
    // program's own process group.
    const qint64 pid = process.processId();
    if (pid <= 0) return;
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
}

// What is left of the process group when the time to clean up has passed is
// killed, though the interpreter may have ended long before.
void Shell::Impl::EndWhatIsLeft()
{
    // A group's id passes to no other process while any member is left, an
    // unreaped interpreter or a zombie included: looked at every few
    // milliseconds, the group is killed only while it is known to be the
    // line's.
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
