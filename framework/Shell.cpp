#include "framework/Shell.h"

#include "framework/Exceptions.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>

#include <utility>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

struct Shell::Impl {
    QProcess process;
    // What the line printed, taken from the pipe as it arrives so that the
    // line never blocks on a full pipe and only one copy is kept.
    std::string output;

    void CollectOutput()
    {
        const QByteArray chunk = process.readAll();
        output.append(chunk.constData(), static_cast<std::size_t>(chunk.size()));
    }

    // Sets up the interpreter, its line, its input and its surroundings.
    void Prepare(const QString& line)
    {
#ifdef Q_OS_WIN
        // /d: no AutoRun commands; /v:off: ! is no expansion; /s /c: run the
        // line between the outer quotes as it is.
        process.setProgram(QStringLiteral("cmd.exe"));
        process.setNativeArguments(QStringLiteral("/d /v:off /s /c \"") + line + QLatin1Char('"'));
#else
        process.setProgram(QStringLiteral("/bin/sh"));
        process.setArguments({QStringLiteral("-c"), line});
#endif
#ifdef Q_OS_UNIX
        // A new session has no controlling terminal, so nothing in the line
        // can open /dev/tty to ask for a password.
        process.setChildProcessModifier([] { ::setsid(); });
#endif
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("GIT_TERMINAL_PROMPT"), QStringLiteral("0"));
        process.setProcessEnvironment(environment);
        process.setProcessChannelMode(QProcess::MergedChannels);
        process.setStandardInputFile(QProcess::nullDevice());
    }
};

Shell::Shell() : impl_(std::make_unique<Impl>())
{
    QObject::connect(&impl_->process, &QProcess::readyRead,
                     [impl = impl_.get()] { impl->CollectOutput(); });
}

Shell::~Shell()
{
    // Git stopped halfway would leave its lock files behind.
    if (impl_->process.state() != QProcess::NotRunning) {
        impl_->process.waitForFinished(-1);
    }
}

void Shell::Execute(const std::string& commandLine)
{
    if (impl_->process.state() != QProcess::NotRunning) {
        throw RuntimeException("The previous command line is still running.");
    }
    impl_->output.clear();
    impl_->Prepare(QString::fromStdString(commandLine));
    impl_->process.start();
    if (!impl_->process.waitForStarted(-1)) {
        throw IOException(impl_->process.errorString().toStdString());
    }
    if (ExecuteMode == ExecuteModes::Synchronous) {
        impl_->process.waitForFinished(-1);
    }
}

bool Shell::IsRunning() const
{
    QProcess& process = impl_->process;
    // Looks for the end now, without waiting, rather than only when the event
    // loop next runs.
    return process.state() != QProcess::NotRunning && !process.waitForFinished(0);
}

std::string Shell::ReadAll()
{
    impl_->CollectOutput();
    return std::exchange(impl_->output, {});
}

int Shell::ExitCode() const
{
    const QProcess& process = impl_->process;
    if (process.state() != QProcess::NotRunning || process.exitStatus() == QProcess::CrashExit) {
        return -1;
    }
    return process.exitCode();
}
