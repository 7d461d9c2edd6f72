// "Commit Directory as New Repository": make the folder a Git repository and
// push it to the user's new, empty repository on GitHub.
#include "framework/base/Exceptions.h"
#include "framework/base/Text.h"
#include "framework/files/FolderItem.h"
#include "framework/files/TextOutputStream.h"
#include "framework/process/Shell.h"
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
    if (state.mainExists && state.branch != "main") {
        return "The repository has a branch main, but it is on branch \"" + state.branch +
               "\", and publishing would replace main with it. Please switch to branch main "
               "first, then try again.";
    }
    // Git keeps no branch main beside a branch below it, such as main/x,
    // but the current branch itself can be renamed main.
    std::string inTheWay;
    for (const std::string& branch : state.branchesBelowMain) {
        if (branch != state.branch) inTheWay += text::EndOfLine() + branch;
    }
    if (inTheWay.empty()) return {};
    return "Publishing needs a branch named main, which Git cannot make while a branch whose "
           "name begins with \"main/\" exists. Please rename or delete these branches first, "
           "then try again:" +
           inTheWay;
}

}  // namespace

void ravelock::winGitHub::CreateNewRepository()
{
    // The fields may be changed while a line runs; the operation stays with
    // what they held when the button was pressed.
    const std::string folder = repoPath;
    const auto sponsorLink = SponsorLink();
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
    std::string gitFolderLine;
    std::string stateLine;
    std::string commandLine;
    try {
        commandLine = NewRepositoryCommandLine(setting, RemoteAddress(*userName, *repositoryName));
        stateLine = RepositoryStateCommandLine(setting);
        gitFolderLine = GitFolderCommandLine(setting);
    } catch (const InvalidArgumentException& error) {
        MessageBox(error.Message());
        return;
    }
    Shell shell;
    const auto gitFolder = GitFolderRefusal(shell, setting, gitFolderLine);
    if (!gitFolder) return;
    if (!gitFolder->empty()) {
        MessageBox(*gitFolder);
        return;
    }
    // A folder that is a repository already may be in the middle of a merge,
    // be on another branch, or be one whose state Git will not read (another
    // user's, or a damaged one): Git's reason is shown, and nothing written.
    // A folder without a .git becomes a repository of its own, even inside
    // another one's files.
    if (HoldsGitEntry(folder)) {
        const auto state = RunCommandLine(shell, setting, stateLine, Shell::OutputModes::Separate);
        if (!state) return;
        if (state->exitCode != 0) {
            MessageBox("Git says:" + text::EndOfLine() + state->errors + state->output);
            return;
        }
        if (const std::string refusal = Refusal(ReadRepositoryState(state->output), folder);
            !refusal.empty()) {
            MessageBox(refusal);
            return;
        }
    }
    WriteSponsorFile(folder, sponsorLink, SponsorFileMode::Keep);
    if (!WriteReadme(folder, *repositoryName)) return;

    const auto result = RunCommandLine(shell, setting, commandLine);
    if (!result) return;
    MessageBox("Git says:" + text::EndOfLine() + result->output);
}
