#include "windows/repository/GitCommandLines.h"

#include "framework/CommandLine.h"
#include "framework/Exceptions.h"
#include "windows/MakerDetails.h"

// Shell runs cmd.exe on Windows, the platform whose paths have drives, and
// /bin/sh elsewhere.
CommandInterpreter CommandInterpreter::Platform()
{
    return commandline::PlatformHasDrives() ? Cmd() : Posix();
}

CommandInterpreter CommandInterpreter::Posix()
{
    return {commandline::QuotePosix, commandline::RequireFitsPosix, "/dev/null", false};
}

CommandInterpreter CommandInterpreter::Cmd()
{
    return {commandline::QuoteCmd, commandline::RequireFitsCmd, "nul", true};
}

namespace {

bool IsDriveDesignator(const std::string& text)
{
    if (text.size() != 2 || text[1] != ':') return false;
    const char letter = text[0];
    return (letter >= 'A' && letter <= 'Z') || (letter >= 'a' && letter <= 'z');
}

// The text quoted for the interpreter; when it cannot be carried, a message
// that names it (what, such as "The commit comment").
std::string QuoteText(const CommandInterpreter& interpreter, const std::string& text,
                      const std::string& what)
{
    try {
        return interpreter.quote(text);
    } catch (const InvalidArgumentException& error) {
        throw InvalidArgumentException(what + " cannot be passed to Git: " + error.Message() +
                                       ". Please change it and try again.");
    }
}

// The line, when the interpreter takes it whole; otherwise a message that
// names the texts that make it long: what, such as "The folder's path is",
// and them, such as "it".
std::string WholeLine(const CommandInterpreter& interpreter, const std::string& line,
                      const std::string& what, const std::string& them)
{
    try {
        interpreter.requireFits(line);
    } catch (const InvalidArgumentException& error) {
        throw InvalidArgumentException(what + " too long for one command line: " + error.Message() +
                                       ". Please shorten " + them + " and try again.");
    }
    return line;
}

// The commands run in the folder: after a change into it, and a switch to
// its drive where it has one. cmd.exe enters a network folder only with
// pushd, which maps a drive for it; popd removes that drive again whatever
// the commands did, and a failure still ends the line with a failure.
std::string InFolder(const CommandInterpreter& interpreter, const std::string& driveLetter,
                     const std::string& repoPath, const std::string& commands)
{
    const std::string folder = QuoteText(interpreter, repoPath, "The folder's path");
    if (!interpreter.windowsPaths) return "cd " + folder + " && " + commands;
    if (repoPath.starts_with("\\\\")) {
        return "pushd " + folder + " && " + commands + " && popd || (popd & exit 1)";
    }
    if (IsDriveDesignator(driveLetter)) return driveLetter + " && cd " + folder + " && " + commands;
    return "cd " + folder + " && " + commands;
}

// The commit, run only when something is staged: a commit of nothing fails
// and would end the line before pull and push.
std::string CommitIfStaged(const std::string& quotedMessage)
{
    return "(git diff --cached --quiet || git commit -m " + quotedMessage + ")";
}

// Git leaves the way to join diverged branches to the user's settings and,
// with none, refuses every pull: once GitHub holds a commit the folder lacks,
// no update could ever publish again. A merge joins them; one that conflicts
// stops the line and leaves the conflicts to resolve. No editor can open
// here, so the merge keeps Git's own message.
constexpr char kPull[] = "git pull --no-rebase --no-edit origin main";

}  // namespace

std::string RemoteAddress(const std::string& userName, const std::string& repositoryName)
{
    return std::string(maker::kGitHubBaseAddress) + userName + "/" + repositoryName + ".git";
}

std::string RepositoryStateCommandLine(const CommandInterpreter& interpreter,
                                       const std::string& driveLetter, const std::string& repoPath)
{
    return WholeLine(interpreter,
                     InFolder(interpreter, driveLetter, repoPath,
                              "git rev-parse --show-prefix && git branch --show-current && git -c"
                              " core.quotePath=false diff --name-only --diff-filter=U"),
                     "The folder's path is", "it");
}

std::string UpdateCommandLine(const CommandInterpreter& interpreter, const std::string& driveLetter,
                              const std::string& repoPath, const std::string& comment)
{
    return WholeLine(
        interpreter,
        InFolder(interpreter, driveLetter, repoPath,
                 "git add . && " +
                     CommitIfStaged(QuoteText(interpreter, comment, "The commit comment")) +
                     " && " + kPull + " && git push origin main"),
        "The commit comment and the folder's path are", "them");
}

std::string NewRepositoryCommandLine(const CommandInterpreter& interpreter,
                                     const std::string& driveLetter, const std::string& repoPath,
                                     const std::string& remoteAddress)
{
    const std::string remote = QuoteText(interpreter, remoteAddress, "The GitHub address");
    // An origin left by an earlier press is pointed at the address given now.
    const std::string setOrigin = std::string("(git config remote.origin.url >") +
                                  interpreter.nullDevice + " && git remote set-url origin " +
                                  remote + " || git remote add origin " + remote + ")";
    return WholeLine(
        interpreter,
        InFolder(interpreter, driveLetter, repoPath,
                 "git init && git add . && " + CommitIfStaged(interpreter.quote("first commit")) +
                     " && git branch -M main && " + setOrigin + " && git push -u origin main"),
        "The folder's path and the names are", "them");
}
