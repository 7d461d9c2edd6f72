// A line on Windows: the system folder's cmd.exe, started with exactly the
// command line whose length was counted, its own messages read in the OEM
// code page.
#ifdef _WIN32
#include "framework/process/private/ShellImpl.h"

#include <QString>

#include <windows.h>

#include <memory>

#include "framework/process/CommandLine.h"

// cmd.exe prints its own messages in the console's OEM code page (on a
// German Windows "Das System kann den angegebenen Pfad nicht finden."),
// next to Git's UTF-8: a line that is not UTF-8 is read in that code page.
LineDecoder::Decoder Shell::Impl::OtherLineDecoder()
{
    return [](std::string_view line) {
        const auto size = static_cast<int>(line.size());
        const int length = MultiByteToWideChar(CP_OEMCP, 0, line.data(), size, nullptr, 0);
        std::wstring wide(static_cast<std::size_t>(length), L'\0');
        MultiByteToWideChar(CP_OEMCP, 0, line.data(), size, wide.data(), length);
        return QString::fromStdWString(wide).toStdString();
    };
}

void Shell::Impl::SetInterpreter(const std::string& line)
{
    // The command line is given whole, as RequireFitsCmd counts it: Qt would
    // compose its own from a program and its arguments.
    process.setProgram(QString::fromStdString(commandline::CmdProgram()));
    // Shared, so that the text lives with the modifier that the process
    // keeps, whatever copies of it are made.
    const auto commandLine = std::make_shared<std::wstring>(
        QString::fromStdString(commandline::CmdCommandLine(line)).toStdWString());
    process.setCreateProcessArgumentsModifier(
        [commandLine](QProcess::CreateProcessArguments* arguments) {
            arguments->arguments = commandLine->data();
        });
}

void Shell::Impl::AddInterpreterVariables(QProcessEnvironment& environment)
{
    // cmd.exe then looks for the programs that the line names on the search
    // path only, never in the current folder (Microsoft's documentation of
    // NeedCurrentDirectoryForExePathW).
    environment.insert(QStringLiteral("NoDefaultCurrentDirectoryInExePath"), QStringLiteral("1"));
}

void Shell::Impl::EndLine()
{
    if (process.processId() <= 0) return;
    // cmd.exe answers no polite request; ending it stops the chain, and the
    // Git command that it started finishes on its own.
    toldToEnd = process.processId();
    process.kill();
}

// The command under way when cmd.exe was ended finishes on its own.
void Shell::Impl::EndWhatIsLeft() {}
#endif
