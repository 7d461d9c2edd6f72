// The main window's small actions: choosing the folder, the working
// indicator, the documentation and the Git download page.
#include "framework/base/Text.h"
#include "framework/files/FolderItem.h"
#include "framework/runtime/DesktopApplication.h"
#include "framework/runtime/System.h"
#include "framework/ui/DesktopLabel.h"
#include "framework/ui/DesktopTextField.h"
#include "framework/ui/MessageBox.h"
#include "framework/ui/SelectFolderDialog.h"
#include "windows/MakerDetails.h"
#include "windows/repository/winGitHub.h"

void ravelock::winGitHub::btnSelectDirectory_Pressed(DesktopBevelButton& /*button*/)
{
    SelectDirectory();
}

void ravelock::winGitHub::SelectDirectory()
{
    SelectFolderDialog dialog;
    dialog.Title = "Select a Git Repository";
    const auto folder = dialog.ShowModal();
    if (!folder) return;
    repoPath = folder->NativePath();
    driveLetter = text::Left(repoPath, 2);
    TextField1()->SetText(repoPath);
}

// Both repaint this window rather than the accessor's, which would build a
// new main window once this one has closed.
void ravelock::winGitHub::WorkingOn()
{
    lblWorking()->SetVisible(true);
    Refresh(true);
}

void ravelock::winGitHub::WorkingOff()
{
    lblWorking()->SetVisible(false);
    Refresh(true);
}

void ravelock::winGitHub::RunOperation(void (winGitHub::*operation)())
{
    if (operationRunning_) return;
    operationRunning_ = true;
    WorkingOn();
    try {
        (this->*operation)();
    } catch (...) {
        // The label must not claim work goes on behind the failure report.
        operationRunning_ = false;
        WorkingOff();
        throw;
    }
    operationRunning_ = false;
    WorkingOff();
}

void ravelock::winGitHub::btnUpdateRepo_Pressed(DesktopBevelButton& /*button*/)
{
    RunOperation(&winGitHub::UpdateRepository);
}

void ravelock::winGitHub::btnCreateRepo_Pressed(DesktopBevelButton& /*button*/)
{
    RunOperation(&winGitHub::CreateNewRepository);
}

void ravelock::winGitHub::btnDocumentation_Pressed(DesktopBevelButton& /*button*/)
{
    const auto documentation =
        Application().ExecutableFile()->Parent()->Child("Documentation.pdf", true);
    if (documentation && documentation->Exists()) {
        documentation->Open(true);
    } else {
        MessageBox("The documentation file could not be found.");
    }
}

bool ravelock::winGitHub::lblLink_MouseDown(DesktopLabel& /*label*/, std::int64_t /*x*/,
                                            std::int64_t /*y*/)
{
    System::GotoURL(std::string(maker::kGitDownloadPage));
    return false;
}
