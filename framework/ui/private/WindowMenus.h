#pragma once
// A window's QMenuBar, built from a menu-bar model: a QMenu per menu title
// and a QAction per entry. For the framework and its tests.
#include "framework/base/private/FrameworkOnly.h"

#include <functional>

class DesktopMenuBar;
class DesktopMenuItem;
class QMenuBar;

struct MenuItemCallbacks {
    // The user chose the item.
    std::function<void(const DesktopMenuItem&)> chosen;
    // Whether an AutoEnabled item is enabled; asked each time its menu opens.
    std::function<bool(const DesktopMenuItem&)> applies;
};

QMenuBar* BuildMenuBar(const DesktopMenuBar& model, const MenuItemCallbacks& callbacks);
