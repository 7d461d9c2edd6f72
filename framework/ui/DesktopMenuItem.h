#pragma once
// A menu title, menu entry or separator (the caption "-"). Items are built
// once and then shown by every window whose menu bar holds them.
#include <memory>
#include <optional>
#include <string>
#include <vector>

class DesktopMenuItem {
public:
    DesktopMenuItem() = default;
    virtual ~DesktopMenuItem() = default;
    DesktopMenuItem(const DesktopMenuItem&) = delete;
    DesktopMenuItem& operator=(const DesktopMenuItem&) = delete;

    std::string Name;
    // "&" marks the next letter as the mnemonic; "-" makes a separator.
    std::string Text;
    bool AutoEnabled = false;
    bool Visible = true;
    // The keyboard shortcut in text form, such as "Ctrl+Z"; empty for none,
    // and unset on separators.
    std::optional<std::string> Shortcut;

    bool IsSeparator() const { return Text == "-"; }

    // Appends item after the last entry of this menu.
    void AddMenu(std::shared_ptr<DesktopMenuItem> item);
    // The entry of that name, or nullptr.
    std::shared_ptr<DesktopMenuItem> Child(const std::string& name) const;
    const std::vector<std::shared_ptr<DesktopMenuItem>>& Items() const { return items_; }

private:
    std::vector<std::shared_ptr<DesktopMenuItem>> items_;
};

// The item that quits the application when chosen.
class DesktopQuitMenuItem : public DesktopMenuItem {};

// The item of that name among items, or nullptr.
std::shared_ptr<DesktopMenuItem> FindMenuItem(
    const std::vector<std::shared_ptr<DesktopMenuItem>>& items, const std::string& name);
