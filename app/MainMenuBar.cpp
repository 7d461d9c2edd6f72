/*
 * Builds the program's single menu bar on the first request and hands out that same bar
 * afterwards. MainMenuBar() creates the bar and runs Constructor, which adds the File, Edit and
 * Help menus in that order. Each menu is added with AddMenu, then filled through Child with the
 * same name string it was given, so the two strings must match. Every item gets the same settings
 * through Configure. The bar is kept in a file-level shared pointer only after Constructor
 * returns.
 */
#include "app/MainMenuBar.h"

#include <optional>
#include <string>

#include "framework/ui/DesktopMenuItem.h"

namespace {

std::shared_ptr<ravelock::MainMenuBar> theMenuBar;

// Settings every item is built with. Separators get no shortcut setting.
void Configure(DesktopMenuItem& item, const std::string& name, const std::string& caption,
               std::optional<std::string> shortcut)
{
    item.Name = name;
    item.AutoEnabled = true;
    item.Text = caption;
    item.Visible = true;
    item.Shortcut = std::move(shortcut);
}

// Item lets a subclass such as DesktopQuitMenuItem get the same settings, while callers still
// receive it as a plain DesktopMenuItem pointer.
template <class Item = DesktopMenuItem>
std::shared_ptr<DesktopMenuItem> MakeItem(const std::string& name, const std::string& caption,
                                          std::optional<std::string> shortcut)
{
    auto item = std::make_shared<Item>();
    Configure(*item, name, caption, std::move(shortcut));
    return item;
}

// An empty shortcut is still a set value. kSeparator instead leaves Shortcut unset, and only the
// separator entries use it.
const std::optional<std::string> kNoShortcut = std::string();
const std::optional<std::string> kSeparator = std::nullopt;

}  // namespace

void ravelock::MainMenuBar::Constructor()
{
    Untitled0();
    Untitled1();
    Untitled2();
}

void ravelock::MainMenuBar::Untitled0()
{
    AddMenu(MakeItem("FileMenu", "&File", kNoShortcut));
    Child("FileMenu")->AddMenu(MakeItem<DesktopQuitMenuItem>("FileQuit", "E&xit", kNoShortcut));
}

void ravelock::MainMenuBar::Untitled1()
{
    AddMenu(MakeItem("EditMenu", "&Edit", kNoShortcut));
    struct Entry {
        const char* name;
        const char* caption;
        std::optional<std::string> shortcut;
    };
    // One entry a line, in menu order.
    // clang-format off
    const Entry entries[] = {
        {"EditUndo", "&Undo", "Ctrl+Z"},
        {"EditSeparator1", "-", kSeparator},
        {"EditCut", "Cu&t", "Ctrl+X"},
        {"EditCopy", "&Copy", "Ctrl+C"},
        {"EditPaste", "&Paste", "Ctrl+V"},
        {"EditClear", "&Delete", kNoShortcut},
        {"EditSeparator2", "-", kSeparator},
        {"EditSelectAll", "Select &All", "Ctrl+A"},
    };
    // clang-format on
    for (const auto& entry : entries) {
        // The Edit menu is looked up by name on each pass, so its items land in table order.
        Child("EditMenu")->AddMenu(MakeItem(entry.name, entry.caption, entry.shortcut));
    }
}

void ravelock::MainMenuBar::Untitled2()
{
    AddMenu(MakeItem("HelpMenu", "&Help", kNoShortcut));
    Child("HelpMenu")->AddMenu(MakeItem("HelpAbout", "About", kNoShortcut));
    Child("HelpMenu")->AddMenu(MakeItem("HelpLicenseAgreement", "License Agreement", kNoShortcut));
}

std::shared_ptr<ravelock::MainMenuBar> MainMenuBar()
{
    if (!theMenuBar) {
        // Stored only once complete, so a bar whose building failed is never
        // handed out.
        auto bar = std::make_shared<ravelock::MainMenuBar>();
        bar->Constructor();
        theMenuBar = bar;
    }
    return theMenuBar;
}
