/*
 * Builds the program's main window and gives named access to its menu items and controls. Layout
 * sets the application's menu bar and the window's size and title. Closing the window quits the
 * whole application. Each menu accessor searches the menu bar by name at every call through
 * MenuItemNamed. Each control accessor looks its control up by name through Control.
 */
#include "windows/repository/winGitHub.h"

#include "framework/runtime/DesktopApplication.h"
#include "framework/ui/DesktopBevelButton.h"
#include "framework/ui/DesktopCheckBox.h"
#include "framework/ui/DesktopLabel.h"
#include "framework/ui/DesktopMenuBar.h"
#include "framework/ui/DesktopMenuItem.h"
#include "framework/ui/DesktopTextField.h"
#include "windows/ControlLayouts.h"

ravelock::winGitHub::winGitHub() : ProgramWindow(kFullClassName) {}

// Callers outside the class reach the window through ImplicitInstance, not through a constructor
// call.
std::shared_ptr<ravelock::winGitHub> winGitHub()
{
    return ImplicitInstance<ravelock::winGitHub>();
}

void ravelock::winGitHub::Layout()
{
    // MenuItemNamed later searches this bar through MenuBar(), so the named items exist only once
    // it is set.
    SetMenuBar(Application().MenuBar());
    // The window is fixed at 600 by 325 and has close and minimize buttons.
    LayOut({.width = 600,
            .height = 325,
            .title = "Velmora Ravelock",
            .hasCloseButton = true,
            .hasMinimizeButton = true});
}

void ravelock::winGitHub::Event_Closing()
{
    // An operation still waiting in RunCommandLine sees the program quitting, returns nothing and
    // writes no more.
    Application().Quit(0);
}

// The top-level menus are searched in their order. Each menu's own name is checked before its
// Child lookup, and the first match wins, so a name used twice resolves to the earliest menu.
std::shared_ptr<DesktopMenuItem> ravelock::winGitHub::MenuItemNamed(const std::string& name)
{
    for (const auto& menu : MenuBar()->Menus()) {
        if (menu->Name == name) return menu;
        if (auto item = menu->Child(name)) return item;
    }
    // Throwing here, rather than returning null, makes a misspelt or renamed item fail at its
    // accessor instead of at a later dereference.
    throw NilObjectException("No menu item named " + name);
}

// One accessor a line, as a table.
// clang-format off
std::shared_ptr<DesktopMenuItem> ravelock::winGitHub::HelpMenu() { return MenuItemNamed("HelpMenu"); }
// Every accessor in this table repeats the name search, so a name changed in the menu bar makes
// its accessor throw.
std::shared_ptr<DesktopMenuItem> ravelock::winGitHub::HelpLicenseAgreement() { return MenuItemNamed("HelpLicenseAgreement"); }
std::shared_ptr<DesktopMenuItem> ravelock::winGitHub::HelpAbout() { return MenuItemNamed("HelpAbout"); }
std::shared_ptr<DesktopMenuItem> ravelock::winGitHub::EditMenu() { return MenuItemNamed("EditMenu"); }
std::shared_ptr<DesktopMenuItem> ravelock::winGitHub::EditSelectAll() { return MenuItemNamed("EditSelectAll"); }
std::shared_ptr<DesktopMenuItem> ravelock::winGitHub::EditSeparator2() { return MenuItemNamed("EditSeparator2"); }
std::shared_ptr<DesktopMenuItem> ravelock::winGitHub::EditClear() { return MenuItemNamed("EditClear"); }
std::shared_ptr<DesktopMenuItem> ravelock::winGitHub::EditPaste() { return MenuItemNamed("EditPaste"); }
std::shared_ptr<DesktopMenuItem> ravelock::winGitHub::EditCopy() { return MenuItemNamed("EditCopy"); }
std::shared_ptr<DesktopMenuItem> ravelock::winGitHub::EditCut() { return MenuItemNamed("EditCut"); }
std::shared_ptr<DesktopMenuItem> ravelock::winGitHub::EditSeparator1() { return MenuItemNamed("EditSeparator1"); }
std::shared_ptr<DesktopMenuItem> ravelock::winGitHub::EditUndo() { return MenuItemNamed("EditUndo"); }
std::shared_ptr<DesktopMenuItem> ravelock::winGitHub::FileMenu() { return MenuItemNamed("FileMenu"); }
// clang-format on

// One accessor a line, as a table.
// clang-format off
std::shared_ptr<DesktopQuitMenuItem> ravelock::winGitHub::FileQuit() { return std::dynamic_pointer_cast<DesktopQuitMenuItem>(MenuItemNamed("FileQuit")); }
// clang-format on

// One accessor a line, as a table.
// clang-format off
std::shared_ptr<DesktopTextField> ravelock::winGitHub::TextField1() { return Control<DesktopTextField>("TextField1"); }
// Each control is found by its name string at every call, so that string must match the control's
// name in the layout.
std::shared_ptr<DesktopBevelButton> ravelock::winGitHub::btnSelectDirectory() { return Control<DesktopBevelButton>("btnSelectDirectory"); }
std::shared_ptr<DesktopBevelButton> ravelock::winGitHub::btnUpdateRepo() { return Control<DesktopBevelButton>("btnUpdateRepo"); }
std::shared_ptr<DesktopLabel> ravelock::winGitHub::lblComment() { return Control<DesktopLabel>("lblComment"); }
// UpdateRepository reads this text once, when the button is pressed. It refuses only the empty
// text and accepts a comment of blanks.
std::shared_ptr<DesktopTextField> ravelock::winGitHub::TextFieldCommit() { return Control<DesktopTextField>("TextFieldCommit"); }
std::shared_ptr<DesktopBevelButton> ravelock::winGitHub::btnCreateRepo() { return Control<DesktopBevelButton>("btnCreateRepo"); }
std::shared_ptr<DesktopLabel> ravelock::winGitHub::lblRepoName() { return Control<DesktopLabel>("lblRepoName"); }
std::shared_ptr<DesktopTextField> ravelock::winGitHub::TextFieldRepoName() { return Control<DesktopTextField>("TextFieldRepoName"); }
std::shared_ptr<DesktopLabel> ravelock::winGitHub::lblRepoNameInstruct() { return Control<DesktopLabel>("lblRepoNameInstruct"); }
std::shared_ptr<DesktopLabel> ravelock::winGitHub::lblUserName() { return Control<DesktopLabel>("lblUserName"); }
std::shared_ptr<DesktopTextField> ravelock::winGitHub::TextFieldUserName() { return Control<DesktopTextField>("TextFieldUserName"); }
std::shared_ptr<DesktopLabel> ravelock::winGitHub::lblUserNameInstructions() { return Control<DesktopLabel>("lblUserNameInstructions"); }
std::shared_ptr<DesktopLabel> ravelock::winGitHub::llblCommitCommentInstructions() { return Control<DesktopLabel>("llblCommitCommentInstructions"); }
std::shared_ptr<DesktopBevelButton> ravelock::winGitHub::btnDocumentation() { return Control<DesktopBevelButton>("btnDocumentation"); }
std::shared_ptr<DesktopLabel> ravelock::winGitHub::lblWorking() { return Control<DesktopLabel>("lblWorking"); }
std::shared_ptr<DesktopLabel> ravelock::winGitHub::lblLink() { return Control<DesktopLabel>("lblLink"); }
// SponsorLink returns nothing while this box is unchecked, and WriteSponsorFile then writes no
// file.
std::shared_ptr<DesktopCheckBox> ravelock::winGitHub::ckbAddSponsor() { return Control<DesktopCheckBox>("ckbAddSponsor"); }
// The text is taken as typed. FundingFileContent escapes it, so any characters still give a YAML
// file that parses.
std::shared_ptr<DesktopTextField> ravelock::winGitHub::TextFieldSponsor() { return Control<DesktopTextField>("TextFieldSponsor"); }
// clang-format on
