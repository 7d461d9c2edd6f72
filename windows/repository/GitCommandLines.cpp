#include "windows/repository/GitCommandLines.h"

#include "framework/CommandLine.h"
#include "windows/MakerDetails.h"

CommandInterpreter CommandInterpreter::Platform()
{
    return {commandline::Quote, commandline::PlatformHasDrives()};
}

CommandInterpreter CommandInterpreter::Posix()
{
    return {commandline::QuotePosix, false};
}

CommandInterpreter CommandInterpreter::Cmd()
{
    return {commandline::QuoteCmd, true};
}

namespace {

bool IsDriveDesignator(const std::string& text)
{
    if (text.size() != 2 || text[1] != ':') return false;
    const char letter = text[0];
    return (letter >= 'A' && letter <= 'Z') || (letter >= 'a' && letter <= 'z');
}

// The drive switch and the change into the folder that begin both lines. A
// folder without a drive (a network path, or any path where the platform has
// no drives) is entered with cd alone.
std::string EnterFolder(const CommandInterpreter& interpreter, const std::string& driveLetter,
                        const std::string& repoPath)
{
    std::string line;
    if (interpreter.hasDrives && IsDriveDesignator(driveLetter)) line = driveLetter + " && ";
    return line + "cd " + interpreter.quote(repoPath);
}

}  // namespace

std::string RemoteAddress(const std::string& userName, const std::string& repositoryName)
{
    return std::string(maker::kGitHubBaseAddress) + userName + "/" + repositoryName + ".git";
}

std::string UpdateCommandLine(const CommandInterpreter& interpreter, const std::string& driveLetter,
                              const std::string& repoPath, const std::string& comment)
{
    return EnterFolder(interpreter, driveLetter, repoPath) + " && git add . && git commit -m " +
           interpreter.quote(comment) + " && git pull origin main && git push origin main";
}

std::string NewRepositoryCommandLine(const CommandInterpreter& interpreter,
                                     const std::string& driveLetter, const std::string& repoPath,
                                     const std::string& remoteAddress)
{
    return EnterFolder(interpreter, driveLetter, repoPath) + " && git init && git add . &&" +
           " git commit -m " + interpreter.quote("first commit") + " && git branch -M main &&" +
           " git remote add origin " + interpreter.quote(remoteAddress) +
           " && git push -u origin main";
}
