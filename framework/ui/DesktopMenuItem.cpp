/*
 * Keeps a menu's entries in the order they were added; Child and the menu bar both look names up
 * with FindMenuItem.
 */
#include "framework/ui/DesktopMenuItem.h"

#include <algorithm>

void DesktopMenuItem::AddMenu(std::shared_ptr<DesktopMenuItem> item)
{
    items_.push_back(std::move(item));
}

std::shared_ptr<DesktopMenuItem> DesktopMenuItem::Child(const std::string& name) const
{
    return FindMenuItem(items_, name);
}

std::shared_ptr<DesktopMenuItem> FindMenuItem(
    const std::vector<std::shared_ptr<DesktopMenuItem>>& items, const std::string& name)
{
    // A linear search returning the first match, so among duplicate names the earlier entry wins;
    // no match gives nullptr.
    auto found = std::find_if(items.begin(), items.end(),
                              [&](const auto& item) { return item->Name == name; });
    return found == items.end() ? nullptr : *found;
}
