// "Commit Directory as New Repository": make the folder a Git repository and
// push it to the user's new, empty repository on GitHub.
#include "framework/DesktopTextField.h"
#include "framework/FolderItem.h"
#include "framework/MessageBox.h"
#include "framework/Shell.h"
#include "framework/Text.h"
#include "framework/TextOutputStream.h"
#include "windows/repository/GitCommandLines.h"
#include "windows/repository/GitCommandRunner.h"
#include "windows/repository/SponsorFile.h"
#include "windows/repository/winGitHub.h"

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

}  // namespace

void ravelock::winGitHub::CreateNewRepository()
{
    if (repoPath.empty()) {
        MessageBox("Please select a directory first.");
        return;
    }
    const std::string repositoryName = text::Trim(TextFieldRepoName()->Text());
    if (repositoryName.empty()) {
        MessageBox("Please enter a repository name.");
        return;
    }
    const std::string userName = text::Trim(TextFieldUserName()->Text());
    if (userName.empty()) {
        MessageBox("Please enter your GitHub user name.");
        return;
    }
    WriteSponsorFile(SponsorFileMode::Keep);
    if (!WriteReadme(repoPath, repositoryName)) return;

    const std::string remoteAddress = RemoteAddress(userName, repositoryName);
    Shell shell;
    const auto result =
        RunCommandLine(shell, NewRepositoryCommandLine(CommandInterpreter::Platform(), driveLetter,
                                                       repoPath, remoteAddress));
    MessageBox("Git says:" + text::EndOfLine() + result.output);
}
