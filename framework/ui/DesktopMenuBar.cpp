/*
 * Keeps the bar's menus in the order they were added and finds one by name through FindMenuItem.
 */
#include "framework/ui/DesktopMenuBar.h"

#include "framework/ui/DesktopMenuItem.h"

void DesktopMenuBar::AddMenu(std::shared_ptr<DesktopMenuItem> menu)
{
    menus_.push_back(std::move(menu));
}

std::shared_ptr<DesktopMenuItem> DesktopMenuBar::Child(const std::string& name) const
{
    return FindMenuItem(menus_, name);
}
