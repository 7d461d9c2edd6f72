#pragma once
// The main window: the project folder, the commit comment, the repository
// and user names, the sponsor link, and the buttons that run Git on them.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "windows/ProgramWindow.h"
#include "windows/repository/SponsorFile.h"

class DesktopBevelButton;
class DesktopCheckBox;
class DesktopLabel;
class DesktopMenuItem;
class DesktopQuitMenuItem;
class DesktopTextField;

namespace ravelock {

class winGitHub : public ProgramWindow {
public:
    static constexpr const char* kFullClassName = "winGitHub.winGitHub";
    winGitHub();

    // Native path of the folder last chosen, and its first two characters
    // (for a local folder on Windows, its drive).
    std::string repoPath;
    std::string driveLetter;

    void Layout() override;
    void InitControls() override;
    virtual void btnSelectDirectory_Pressed(DesktopBevelButton& button);
    virtual void btnUpdateRepo_Pressed(DesktopBevelButton& button);
    virtual void btnCreateRepo_Pressed(DesktopBevelButton& button);
    virtual void btnDocumentation_Pressed(DesktopBevelButton& button);
    virtual bool lblLink_MouseDown(DesktopLabel& label, std::int64_t x, std::int64_t y);

    // The entries of the window's menu bar, by name.
    virtual std::shared_ptr<DesktopMenuItem> HelpMenu();
    virtual std::shared_ptr<DesktopMenuItem> HelpLicenseAgreement();
    virtual std::shared_ptr<DesktopMenuItem> HelpAbout();
    virtual std::shared_ptr<DesktopMenuItem> EditMenu();
    virtual std::shared_ptr<DesktopMenuItem> EditSelectAll();
    virtual std::shared_ptr<DesktopMenuItem> EditSeparator2();
    virtual std::shared_ptr<DesktopMenuItem> EditClear();
    virtual std::shared_ptr<DesktopMenuItem> EditPaste();
    virtual std::shared_ptr<DesktopMenuItem> EditCopy();
    virtual std::shared_ptr<DesktopMenuItem> EditCut();
    virtual std::shared_ptr<DesktopMenuItem> EditSeparator1();
    virtual std::shared_ptr<DesktopMenuItem> EditUndo();
    virtual std::shared_ptr<DesktopMenuItem> FileMenu();
    virtual std::shared_ptr<DesktopQuitMenuItem> FileQuit();

    void AddMenuHandlers(DesktopWindow& handlers) override;
    void Event_Closing() override;
    virtual bool HelpAbout_Action();
    virtual bool HelpLicenseAgreement_Action();
    virtual void SelectDirectory();
    virtual void UpdateRepository();
    virtual void CreateNewRepository();

private:
    void WorkingOn();
    void WorkingOff();
    // Runs one repository operation between WorkingOn and WorkingOff. A press
    // while an operation's Git line runs starts nothing.
    void RunOperation(void (winGitHub::*operation)());
    // The sponsor link as the field holds it now; nothing when "Add Sponsor"
    // is not ticked. Read when the button is pressed, with the other fields:
    // an edit made while Git runs changes nothing of the operation.
    std::optional<std::string> SponsorLink();
    // Writes the sponsor file with the link, if any, into folder, the one
    // that the operation works on.
    void WriteSponsorFile(const std::string& folder, const std::optional<std::string>& link,
                          SponsorFileMode mode);
    std::shared_ptr<DesktopMenuItem> MenuItemNamed(const std::string& name);

    bool operationRunning_ = false;

    std::shared_ptr<DesktopTextField> TextField1();
    std::shared_ptr<DesktopBevelButton> btnSelectDirectory();
    std::shared_ptr<DesktopBevelButton> btnUpdateRepo();
    std::shared_ptr<DesktopLabel> lblComment();
    std::shared_ptr<DesktopTextField> TextFieldCommit();
    std::shared_ptr<DesktopBevelButton> btnCreateRepo();
    std::shared_ptr<DesktopLabel> lblRepoName();
    std::shared_ptr<DesktopTextField> TextFieldRepoName();
    std::shared_ptr<DesktopLabel> lblRepoNameInstruct();
    std::shared_ptr<DesktopLabel> lblUserName();
    std::shared_ptr<DesktopTextField> TextFieldUserName();
    std::shared_ptr<DesktopLabel> lblUserNameInstructions();
    std::shared_ptr<DesktopLabel> llblCommitCommentInstructions();
    std::shared_ptr<DesktopBevelButton> btnDocumentation();
    std::shared_ptr<DesktopLabel> lblWorking();
    std::shared_ptr<DesktopLabel> lblLink();
    std::shared_ptr<DesktopCheckBox> ckbAddSponsor();
    std::shared_ptr<DesktopTextField> TextFieldSponsor();
};

}  // namespace ravelock

// The main window: the live one, or a new one when there is none.
std::shared_ptr<ravelock::winGitHub> winGitHub();
