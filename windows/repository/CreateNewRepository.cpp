// "Commit Directory as New Repository": make the folder a Git repository and
// push it to the user's new, empty repository on GitHub.
#include "framework/files/FolderItem.h"
#include "framework/files/TextOutputStream.h"
#include "framework/process/Shell.h"
#include "framework/runtime/Exceptions.h"
#include "framework/text/Text.h"
#include "framework/ui/DesktopTextField.h"
#include "framework/ui/MessageBox.h"
#include "windows/repository/GitCommandLines.h"
#include "windows/repository/GitCommandRunner.h"
#include "windows/repository/GitHubNames.h"
#include "windows/repository/RepositoryState.h"
#include "windows/repository/SponsorFile.h"
#include "windows/repository/winGitHub.h"

#include <optional>

namespace {

// Writes README.md with the repository's name as its title unless the folder
// has one. Returns false, after saying why, when it cannot be written.
bool WriteReadme(const std::string& repoPath, const std::string& repositoryName)
{
    const FolderItem folder(repoPath, FolderItem::PathModes::Native, true);
    // The user's own README.md stays, a link to one too.
    if (folder.Child("README.md", true)->Exists()) return true;
    try {
        // Exclusive: a README.md that appears meanwhile is never overwritten.
        // Not followed: a link that leads nowhere is refused, not written
        // through to make a file outside the folder.
        const auto stream = TextOutputStream::Create(*folder.Child("README.md", false),
                                                     TextOutputStream::CreateMode::Exclusive);
        stream->WriteLine("# " + repositoryName);
        stream->Close();
    } catch (const IOException& error) {
        MessageBox("Could not create README.md: " + error.Message());
        return false;
    }
    return true;
}

// The name, or nothing after saying what is wrong with it. what names the
// field in the messages, such as "repository name".
std::optional<std::string> CheckedName(const std::string& typed, const std::string& what,
                                       const std::string& emptyMessage)
{
    const std::string name = text::Trim(typed);
    if (name.empty()) {
        MessageBox(emptyMessage);
        return std::nullopt;
    }
    if (const std::string problem = NameProblem(name); !problem.empty()) {
        MessageBox("The " + what + " " + problem + ". Please change it and try again.");
        return std::nullopt;
    }
    return name;
}

// Why the folder's repository must not be published as it is; the empty
// text when it may. "git branch -M main" would move an existing main onto
// the current branch, its own commits left only in the reflog; on a detached
// HEAD it fails, after the commit has been made there.
std::string Refusal(const RepositoryState& state, const std::string& folder)
{
    const std::string filesElsewhere =
        "The chosen folder's .git belongs to a repository whose files are in another folder. "
        "Please choose the top folder of a repository, or a folder without a .git.";
    if (std::string refusal = RepositoryRefusal(state, folder, filesElsewhere, "try again");
        !refusal.empty())
        return refusal;
    if (state.branch.empty()) {
        return "The repository is not on any branch (its HEAD is detached), and publishing needs "
               "a branch to publish as main. Please switch to a branch first, such as main, then "
               "try again.";
    }
    if (!state.mainExists || state.branch == "main") return {};
    return "The repository has a branch main, but it is on branch \"" + state.branch +
           "\", and publishing would replace main with it. Please switch to branch main first, "
           "then try again.";
}

}  // namespace

void ravelock::winGitHub::CreateNewRepository()
{
    // The folder may be changed while the state line runs; the operation
    // stays with the one it began on.
    const std::string folder = repoPath;
    if (folder.empty()) {
        MessageBox("Please select a directory first.");
        return;
    }
    const auto repositoryName = CheckedName(TextFieldRepoName()->Text(), "repository name",
                                            "Please enter a repository name.");
    if (!repositoryName) return;
    const auto userName = CheckedName(TextFieldUserName()->Text(), "GitHub user name",
                                      "Please enter your GitHub user name.");
    if (!userName) return;
    const std::string git = LocateGit();
    if (git.empty()) return;
    // The lines are made before anything is written, so that a text they
    // cannot carry stops the operation with nothing changed.
    const GitLineSetting setting{CommandInterpreter::Platform(), git, driveLetter, folder};
    std::string stateLine;
    std::string commandLine;
    try {
        commandLine = NewRepositoryCommandLine(setting, RemoteAddress(*userName, *repositoryName));
        stateLine = RepositoryStateCommandLine(setting);
    } catch (const InvalidArgumentException& error) {
        MessageBox(error.Message());
        return;
    }
    Shell shell;
    // A folder that is a repository already may be in the middle of a merge
    // or be on another branch. When its state cannot be read, git init and
    // the rest say why. A folder without a .git may be a Git folder itself.
    if (HoldsGitEntry(folder)) {
        const auto state = RunCommandLine(shell, setting, stateLine, Shell::OutputModes::Separate);
        if (!state) return;
        if (state->exitCode == 0) {
            if (const std::string refusal = Refusal(ReadRepositoryState(state->output), folder);
                !refusal.empty()) {
                MessageBox(refusal);
                return;
            }
        }
    } else if (const std::string refusal = GitFolderRefusal(folder); !refusal.empty()) {
        MessageBox(refusal);
        return;
    }
    WriteSponsorFile(folder, SponsorFileMode::Keep);
    if (!WriteReadme(folder, *repositoryName)) return;

    const auto result = RunCommandLine(shell, setting, commandLine);
    if (!result) return;
    MessageBox("Git says:" + text::EndOfLine() + result->output);
}
