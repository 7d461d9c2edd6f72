/*
 * Runs one line under the platform's interpreter. Execute refuses while a line runs, finishes
 * ending any earlier line that was told to end, clears both texts, prepares the process and waits
 * until it has started. Output reaches Impl's PrintedText through readyRead signals, and ReadAll
 * or ReadErrors also pull whatever is still in the pipe. IsRunning polls for the end without
 * waiting and, once the program quits, arms endTimer to call EndLine. The destructor waits up to
 * the shared time limit before ending the line itself.
 */
#include "framework/process/Shell.h"

#include "framework/base/Exceptions.h"
#include "framework/loop/Quit.h"
#include "framework/process/private/ShellImpl.h"

#include <QString>

#include <utility>

namespace {

// Function-local static: every shell shares one limit, two minutes until SetTimeLimitAfterQuit
// replaces it.
std::chrono::milliseconds& TimeLimitAfterQuit()
{
    static std::chrono::milliseconds limit = std::chrono::minutes(2);
    return limit;
}

}  // namespace

void Shell::Impl::Prepare(const std::string& line, OutputModes outputMode,
                          const std::vector<std::string>& unsetVariables, const std::string& folder)
{
    SetInterpreter(line);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("GIT_TERMINAL_PROMPT"), QStringLiteral("0"));
    AddInterpreterVariables(environment);
    // Removed after the inserts above, so a listed name drops even a variable that this method or
    // the platform added.
    for (const std::string& name : unsetVariables) {
        environment.remove(QString::fromStdString(name));
    }
    process.setProcessEnvironment(environment);
    process.setProcessChannelMode(outputMode == OutputModes::Merged ? QProcess::MergedChannels
                                                                    : QProcess::SeparateChannels);
    process.setStandardInputFile(QProcess::nullDevice());
    process.setWorkingDirectory(QString::fromStdString(folder));
}

void Shell::Impl::FinishEnding()
{
    // A nonzero toldToEnd means EndLine ran, so what the line started may still be left; the reset
    // stops a later line from ending it again.
    if (toldToEnd != 0) EndWhatIsLeft();
    toldToEnd = 0;
    process.waitForFinished(kEndingMilliseconds);
}

Shell::Shell() : impl_(std::make_unique<Impl>())
{
    // The lambdas hold the raw Impl pointer. This works because Impl owns both the process and the
    // timer that emit these signals.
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
    // A line already told to end is not given the limit again; FinishEnding below completes its
    // ending.
    if (process.state() != QProcess::NotRunning && impl_->toldToEnd == 0 &&
        !process.waitForFinished(limit)) {
        // EndLine records toldToEnd, so FinishEnding then runs EndWhatIsLeft for what remains.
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
    // With -1 there is no timeout; on failure the interpreter is not running and the texts stay
    // empty.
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
    // Signals may not have been delivered yet, so the pipe is read here before the text is taken.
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
