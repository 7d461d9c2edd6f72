#include "windows/repository/GitCommandLines.h"

#include "framework/base/Exceptions.h"
#include "framework/process/CommandLine.h"
#include "windows/MakerDetails.h"

// Shell runs cmd.exe on Windows, the platform whose paths have drives, and
// /bin/sh elsewhere.
CommandInterpreter CommandInterpreter::Platform()
{
    return commandline::PlatformHasDrives() ? Cmd() : Posix();
}

CommandInterpreter CommandInterpreter::Posix()
{
    return {commandline::QuotePosix, commandline::RequireFitsPosix, nullptr, "/dev/null", false};
}

CommandInterpreter CommandInterpreter::Cmd()
{
    return {commandline::QuoteCmd, commandline::RequireFitsCmd, commandline::RequireCmdCanEnter,
            "nul", true};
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

bool IsNetworkFolder(const GitLineSetting& setting)
{
    return setting.interpreter.windowsPaths && setting.repoPath.starts_with("\\\\");
}

// Refuses a folder that the interpreter cannot enter, before anything is
// written. A network folder is counted whole, though pushd enters it
// through a drive: the few of them that cmd.exe could enter all the same
// are refused too.
void RequireCanEnter(const GitLineSetting& setting)
{
    if (setting.interpreter.requireCanEnter == nullptr) return;
    try {
        setting.interpreter.requireCanEnter(setting.repoPath);
    } catch (const InvalidArgumentException& error) {
        throw InvalidArgumentException(
            "The chosen folder cannot be entered by the command interpreter that runs Git: " +
            error.Message() + ". Please choose a folder with a shorter path and try again.");
    }
}

// The commands run in the folder: after a change into it, and a switch to
// its drive where it has one. cmd.exe enters a network folder only with
// pushd, which maps a drive for it; popd removes that drive again whatever
// the commands did, and a failure still ends the line with a failure.
std::string InFolder(const GitLineSetting& setting, const std::string& commands)
{
    const CommandInterpreter& interpreter = setting.interpreter;
    RequireCanEnter(setting);
    const std::string folder = QuoteText(interpreter, setting.repoPath, "The folder's path");
    if (!interpreter.windowsPaths) return "cd " + folder + " && " + commands;
    if (IsNetworkFolder(setting)) {
        return "pushd " + folder + " && " + commands + " && popd || (popd & exit 1)";
    }
    if (IsDriveDesignator(setting.driveLetter)) {
        return setting.driveLetter + " && cd " + folder + " && " + commands;
    }
    return "cd " + folder + " && " + commands;
}

// The Git program, quoted, to start each Git command with.
std::string Git(const GitLineSetting& setting)
{
    return QuoteText(setting.interpreter, setting.gitProgram, "Git's path");
}

// The commit, run only when something is staged: a commit of nothing fails
// and would end the line before pull and push.
std::string CommitIfStaged(const std::string& git, const std::string& quotedMessage)
{
    return "(" + git + " diff --cached --quiet || " + git + " commit -m " + quotedMessage + ")";
}

// Git leaves the way to join diverged branches to the user's settings and,
// with none, or with fast-forwards only (merge.ff or pull.ff "only"),
// refuses such a pull: once GitHub held a commit the folder lacks, no update
// could ever publish again. A merge joins them; one that conflicts stops the
// line and leaves the conflicts to resolve. No editor can open here, so the
// merge keeps Git's own message. Branch main is named in full: a tag named
// main on GitHub would be fetched in its place.
constexpr char kPull[] = " pull --no-rebase --ff --no-edit origin refs/heads/main";

// What both pushes send: branch main, by its full name, to main on GitHub. A
// push mapping of origin's own (remote.origin.push) would send it to another
// branch, and a tag named main would make the short name ambiguous.
constexpr char kMainToMain[] = " refs/heads/main:refs/heads/main";

}  // namespace

std::string RemoteAddress(const std::string& userName, const std::string& repositoryName)
{
    return std::string(maker::kGitHubBaseAddress) + userName + "/" + repositoryName + ".git";
}

std::string StartFolder(const GitLineSetting& setting)
{
    return IsNetworkFolder(setting) ? std::string() : setting.repoPath;
}

std::string RepositoryStateCommandLine(const GitLineSetting& setting)
{
    const std::string git = Git(setting);
    // Status without optional locks: reading the state never takes the
    // index lock from a Git that the user runs meanwhile.
    return WholeLine(
        setting.interpreter,
        InFolder(setting, git + " rev-parse --is-inside-work-tree --show-prefix --git-dir && " +
                              git +
                              " --no-optional-locks status --porcelain=v2 --branch"
                              " -z --untracked-files=no && " +
                              git + " for-each-ref refs/heads/main"),
        "The folder's path is", "it");
}

std::string GitFolderCommandLine(const GitLineSetting& setting)
{
    return WholeLine(setting.interpreter,
                     InFolder(setting, Git(setting) + " -C .. rev-parse --is-inside-git-dir"),
                     "The folder's path is", "it");
}

std::string UpdateCommandLine(const GitLineSetting& setting, const std::string& comment)
{
    const std::string git = Git(setting);
    return WholeLine(
        setting.interpreter,
        InFolder(setting, git + " add . && " +
                              CommitIfStaged(git, QuoteText(setting.interpreter, comment,
                                                            "The commit comment")) +
                              " && " + git + kPull + " && " + git + " push origin" + kMainToMain),
        "The commit comment and the folder's path are", "them");
}

std::string NewRepositoryCommandLine(const GitLineSetting& setting,
                                     const std::string& remoteAddress)
{
    const CommandInterpreter& interpreter = setting.interpreter;
    const std::string git = Git(setting);
    const std::string remote = QuoteText(interpreter, remoteAddress, "The GitHub address");
    // An origin left by an earlier press, or by a clone, is pointed at the
    // address given now; so is one set up by hand with no address, which
    // "git remote add" would take for an existing origin all the same. A
    // push address of its own would still send the push elsewhere: it is
    // removed, after it has been set so that there is one to remove, which no
    // interpreter could otherwise tell from a failure.
    const std::string setOrigin = "(" + git + " remote get-url origin >" + interpreter.nullDevice +
                                  " && " + git + " remote set-url origin " + remote + " || " + git +
                                  " remote add origin " + remote + ") && " + git +
                                  " config --replace-all remote.origin.pushurl " + remote + " && " +
                                  git + " config --unset-all remote.origin.pushurl";
    return WholeLine(interpreter,
                     InFolder(setting, git + " init && " + git + " add . && " +
                                           CommitIfStaged(git, interpreter.quote("first commit")) +
                                           " && " + git + " branch -M main && " + setOrigin +
                                           " && " + git + " push -u origin" + kMainToMain),
                     "The folder's path and the names are", "them");
}
