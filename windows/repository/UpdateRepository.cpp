// "Update Repository": commit every change with the comment, then pull and
// push branch main.
#include "framework/base/Exceptions.h"
#include "framework/process/Shell.h"
#include "framework/ui/DesktopTextField.h"
#include "framework/ui/MessageBox.h"
#include "windows/repository/GitCommandLines.h"
#include "windows/repository/GitCommandRunner.h"
#include "windows/repository/RepositoryState.h"
#include "windows/repository/SponsorFile.h"
#include "windows/repository/winGitHub.h"

namespace {

constexpr char kFailed[] = "Git update failed: ";

// Git run in a folder without a repository of its own would work on the
// repository around it, if any.
constexpr char kNotRepositoryTop[] =
    "The chosen folder is not the top folder of a Git repository. Please choose the folder that "
    "holds the repository's .git, or make this one a repository with \"Commit Directory as New "
    "Repository\".";

// Why the repository must not be updated as it is; the empty text when it
// may. On any branch but main, the commit would go to that branch and the
// push of main would leave it unpublished.
std::string Refusal(const RepositoryState& state, const std::string& folder)
{
    if (std::string refusal = RepositoryRefusal(state, folder, kNotRepositoryTop, "update again");
        !refusal.empty())
        return refusal;
    if (state.branch == "main") return {};
    const std::string where = state.branch.empty() ? "is not on any branch (its HEAD is detached)"
                                                   : "is on branch \"" + state.branch + "\"";
    return "Update publishes branch main, but the repository " + where +
           ". Please switch to branch main first, then update again.";
}

}  // namespace

void ravelock::winGitHub::UpdateRepository()
{
    Shell shell;
    // The fields may be changed while a line runs; the update stays with what
    // they held when the button was pressed.
    const std::string folder = repoPath;
    const std::string comment = TextFieldCommit()->Text();
    const auto sponsorLink = SponsorLink();
    if (folder.empty()) {
        MessageBox("Please select a directory first.");
        return;
    }
    // Only the empty text is refused: a comment of blanks is a comment.
    if (comment.empty()) {
        MessageBox("Please enter a commit message.");
        return;
    }
    const std::string git = LocateGit();
    if (git.empty()) return;
    // The lines are made before anything is written, so that a text they
    // cannot carry stops the update with nothing changed.
    const GitLineSetting setting{CommandInterpreter::Platform(), git, driveLetter, folder};
    std::string gitFolderLine;
    std::string stateLine;
    std::string updateLine;
    try {
        updateLine = UpdateCommandLine(setting, comment);
        stateLine = RepositoryStateCommandLine(setting);
        gitFolderLine = GitFolderCommandLine(setting);
    } catch (const InvalidArgumentException& error) {
        MessageBox(error.Message());
        return;
    }
    const auto gitFolder = GitFolderRefusal(shell, setting, gitFolderLine);
    if (!gitFolder) return;
    if (!gitFolder->empty() || !HoldsGitEntry(folder)) {
        MessageBox(gitFolder->empty() ? kNotRepositoryTop : *gitFolder);
        return;
    }
    const auto state = RunCommandLine(shell, setting, stateLine, Shell::OutputModes::Separate);
    if (!state) return;
    if (state->exitCode != 0) {
        MessageBox(kFailed + state->errors + state->output);
        return;
    }
    if (const std::string refusal = Refusal(ReadRepositoryState(state->output), folder);
        !refusal.empty()) {
        MessageBox(refusal);
        return;
    }
    WriteSponsorFile(folder, sponsorLink, SponsorFileMode::Rewrite);

    const auto result = RunCommandLine(shell, setting, updateLine);
    if (!result) return;
    // A rejected push must not read as a success.
    MessageBox((result->exitCode == 0 ? "Git update completed: " : kFailed) + result->output);
}
