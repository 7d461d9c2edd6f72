#pragma once
// A menu bar: the menus shown from left to right. One bar may serve the
// application and any number of windows.
#include <memory>
#include <string>
#include <vector>

class DesktopMenuItem;

class DesktopMenuBar {
public:
    DesktopMenuBar() = default;
    virtual ~DesktopMenuBar() = default;
    DesktopMenuBar(const DesktopMenuBar&) = delete;
    DesktopMenuBar& operator=(const DesktopMenuBar&) = delete;

    void AddMenu(std::shared_ptr<DesktopMenuItem> menu);
    // The menu of that name, or nullptr.
    std::shared_ptr<DesktopMenuItem> Child(const std::string& name) const;
    const std::vector<std::shared_ptr<DesktopMenuItem>>& Menus() const { return menus_; }

private:
    std::vector<std::shared_ptr<DesktopMenuItem>> menus_;
};
