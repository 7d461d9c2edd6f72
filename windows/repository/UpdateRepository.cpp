// "Update Repository": commit every change with the comment, then pull and
// push branch main.
#include "framework/DesktopTextField.h"
#include "framework/MessageBox.h"
#include "framework/Shell.h"
#include "windows/repository/GitCommandLines.h"
#include "windows/repository/GitCommandRunner.h"
#include "windows/repository/SponsorFile.h"
#include "windows/repository/winGitHub.h"

void ravelock::winGitHub::UpdateRepository()
{
    Shell shell;
    const std::string comment = TextFieldCommit()->Text();
    if (repoPath.empty()) {
        MessageBox("Please select a directory first.");
        return;
    }
    // Only the empty text is refused: a comment of blanks is a comment.
    if (comment.empty()) {
        MessageBox("Please enter a commit message.");
        return;
    }
    WriteSponsorFile(SponsorFileMode::Rewrite);

    const auto result = RunCommandLine(
        shell, UpdateCommandLine(CommandInterpreter::Platform(), driveLetter, repoPath, comment));
    // A rejected push must not read as a success.
    const char* prefix = result.exitCode == 0 ? "Git update completed: " : "Git update failed: ";
    MessageBox(prefix + result.output);
}
