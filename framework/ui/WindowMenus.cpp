/*
 * Builds a QMenuBar from the menu model, one QMenu for each menu and one action for each item. A
 * triggered action calls callbacks.chosen with its item. Before each menu opens, callbacks.applies
 * sets the enabled state of that menu's auto-enabled items, so their state is judged at the moment
 * the menu shows.
 */
#include "framework/ui/private/WindowMenus.h"

#include <QMenuBar>
#include <memory>
#include <utility>
#include <vector>

#include "framework/base/private/QtBridge.h"
#include "framework/ui/DesktopMenuBar.h"
#include "framework/ui/DesktopMenuItem.h"

namespace {

using AutoEnabledActions = std::vector<std::pair<QAction*, std::shared_ptr<DesktopMenuItem>>>;

QAction* AddEntry(QMenu& menu, const std::shared_ptr<DesktopMenuItem>& item,
                  const MenuItemCallbacks& callbacks)
{
    // Separators get a name and a visibility too, but no shortcut and no handler.
    QAction* action =
        item->IsSeparator() ? menu.addSeparator() : menu.addAction(ToQString(item->Text));
    action->setObjectName(ToQString(item->Name));
    action->setVisible(item->Visible);
    if (item->IsSeparator()) return action;
    if (item->Shortcut) {
        // PortableText reads the shortcut text in the same form on every platform.
        action->setShortcut(QKeySequence(ToQString(*item->Shortcut), QKeySequence::PortableText));
    }
    // The action is the connection's context, so the connection ends with the action; the lambda's
    // shared_ptr keeps the item alive for as long as the action exists.
    QObject::connect(action, &QAction::triggered, action,
                     [chosen = callbacks.chosen, item] { chosen(*item); });
    return action;
}

void AddMenu(QMenuBar& bar, const DesktopMenuItem& model, const MenuItemCallbacks& callbacks)
{
    QMenu* menu = bar.addMenu(ToQString(model.Text));
    menu->setObjectName(ToQString(model.Name));
    menu->menuAction()->setVisible(model.Visible);
    AutoEnabledActions autoEnabled;
    for (const auto& item : model.Items()) {
        QAction* action = AddEntry(*menu, item, callbacks);
        // Items not marked AutoEnabled keep whatever enabled state they have.
        if (item->AutoEnabled && !item->IsSeparator()) autoEnabled.emplace_back(action, item);
    }
    // The lambda keeps its own copy of the list, which stays valid after AddMenu returns.
    QObject::connect(menu, &QMenu::aboutToShow, menu, [applies = callbacks.applies, autoEnabled] {
        for (const auto& [action, item] : autoEnabled) {
            action->setEnabled(applies(*item));
        }
    });
}

}  // namespace

QMenuBar* BuildMenuBar(const DesktopMenuBar& model, const MenuItemCallbacks& callbacks)
{
    // Created without a parent, so the caller owns it until it is given to a window.
    auto* bar = new QMenuBar;
    for (const auto& menu : model.Menus()) AddMenu(*bar, *menu, callbacks);
    return bar;
}
