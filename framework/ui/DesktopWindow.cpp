/*
 * Implements a top-level window over a WindowFrame that holds the Qt window and its content area.
 * Construct registers the window and runs the build events; until it finishes, SetVisible only
 * records the request. Controls are parented to the content area in the order they are added,
 * which also sets the Tab chain, and the frame's resize callback passes each new size to every
 * control. A menu choice goes first to a handler registered under the item's name, then to the
 * built-in Quit and Edit commands, which act on the focused widget.
 */
#include "framework/ui/DesktopWindow.h"

#include <QCoreApplication>
#include <QMenuBar>
#include <algorithm>
#include <vector>

#include "framework/base/private/QtBridge.h"
#include "framework/loop/ProgramCalls.h"
#include "framework/loop/Quit.h"
#include "framework/ui/DesktopMenuBar.h"
#include "framework/ui/DesktopMenuItem.h"
#include "framework/ui/DesktopUIControl.h"
#include "framework/ui/private/EditCommands.h"
#include "framework/ui/private/QtSide.h"
#include "framework/ui/private/WindowFrame.h"
#include "framework/ui/private/WindowMenus.h"
#include "framework/ui/private/WindowRegistry.h"

struct DesktopWindow::Impl {
    explicit Impl(DesktopWindow& owner)
        : frame({[&owner] { return CloseRequested(owner); },
                 [this](QSize size) {
                     // Resize callback: passes the content area's new size to each control in the
                     // order they were added.
                     for (const auto& control : controls) {
                         control->FollowParentResize(size.width(), size.height());
                     }
                 }})
    {
    }

    // True when the window closed.
    static bool CloseRequested(DesktopWindow& owner)
    {
        // Starts false, so the window closes unless Event_CancelClosing returns true.
        bool keepOpen = false;
        RuntimeInvoke([&] { keepOpen = owner.Event_CancelClosing(); });
        if (!keepOpen) owner.Close();
        return !keepOpen;
    }

    void MenuItemChosen(const DesktopMenuItem& item)
    {
        auto handler = menuHandlers.find(item.Name);
        bool handled = false;
        // A missing handler, or one that returns false, falls through to the built-in commands, so
        // a window can react to an item without taking it over.
        if (handler != menuHandlers.end()) RuntimeInvoke([&] { handled = handler->second(); });
        if (handled) return;
        // Quit is recognised by the item's type, not its name.
        if (dynamic_cast<const DesktopQuitMenuItem*>(&item)) {
            RuntimeQuit(0);
        } else if (auto command = EditCommandOfItem(item.Name)) {
            RunEditCommand(*command, EditTarget());
        }
    }

    bool MenuItemApplies(const DesktopMenuItem& item) const
    {
        // An item with a handler, or of the quit type, always applies. An Edit item applies only
        // when the focused widget can take its command.
        if (menuHandlers.contains(item.Name) || dynamic_cast<const DesktopQuitMenuItem*>(&item)) {
            return true;
        }
        auto command = EditCommandOfItem(item.Name);
        return command && EditCommandApplies(*command, EditTarget());
    }

    // The control that last had the focus. The menu bar takes the focus
    // while the menus are used from the keyboard, and the window's focus
    // widget is then the menu bar itself.
    QWidget* EditTarget() const { return frame.Content().focusWidget(); }

    // In the order they were added, which is the Tab order.
    std::vector<std::shared_ptr<DesktopUIControl>> controls;
    // One handler per item name, and a later AddMenuHandler replaces the earlier one. std::less<>
    // allows lookup without building a key string.
    std::map<std::string, std::function<bool()>, std::less<>> menuHandlers;
    std::shared_ptr<DesktopMenuBar> menuBar;
    bool visible = false;
    // Set only when Construct finishes without an exception; until then SetVisible leaves the
    // frame alone.
    bool constructed = false;
    // Last, so that its widgets, which call into the members above, go first.
    WindowFrame frame;
};

DesktopWindow::DesktopWindow(std::string fullClassName)
    : fullClassName_(std::move(fullClassName)), impl_(std::make_unique<Impl>(*this))
{
}

DesktopWindow::~DesktopWindow() = default;

void DesktopWindow::Construct()
{
    // Registering first makes the window live and findable while its events run; it is removed
    // again if any of them throws.
    window_registry::Add(shared_from_this());
    try {
        Layout();
        CreateControls();
        AddMenuHandlers(*this);
        Event_Opening();
    } catch (...) {
        window_registry::Remove(*this);
        throw;
    }
    impl_->constructed = true;
    // Layout may have set Visible True while the window was still unconstructed; that recorded
    // request is carried out here.
    if (impl_->visible) Show();
}

void DesktopWindow::Show()
{
    SetVisible(true);
}

bool DesktopWindow::Visible() const
{
    return impl_->visible;
}

void DesktopWindow::SetVisible(bool visible)
{
    impl_->visible = visible;
    if (!impl_->constructed) return;
    if (visible) {
        impl_->frame.Show();
    } else {
        impl_->frame.Hide();
    }
}

void DesktopWindow::Close()
{
    // A second Close does nothing, because the first one removed the window from the registry.
    if (!IsLive()) return;
    window_registry::Remove(*this);
    // The window leaves the registry before Event_Closing, so IsLive is already false inside that
    // handler.
    RuntimeInvoke([this] { Event_Closing(); });
    impl_->visible = false;
    impl_->frame.Hide();
}

void DesktopWindow::PlaceBeside(DesktopWindow& other)
{
    impl_->frame.PlaceBeside(other.impl_->frame);
}

void DesktopWindow::Refresh(bool immediately)
{
    QWidget& window = impl_->frame.Window();
    if (immediately) {
        // Paints what has changed since the window was last painted, now
        // rather than when the event loop next runs; the rest is on screen
        // as it is, and painting it again would only cost time. A widget
        // shown meanwhile has left itself a note to be painted later, which
        // is taken first.
        for (QWidget* widget : window.findChildren<QWidget*>()) {
            QCoreApplication::sendPostedEvents(widget, QEvent::UpdateLater);
        }
        QEvent paintChanges(QEvent::UpdateRequest);
        QCoreApplication::sendEvent(&window, &paintChanges);
    } else {
        // Schedules a repaint of the whole window for the next run of the event loop.
        window.update();
    }
}

bool DesktopWindow::IsLive() const
{
    return window_registry::Contains(*this);
}

int DesktopWindow::Width() const
{
    return impl_->frame.Content().width();
}

int DesktopWindow::Height() const
{
    return impl_->frame.Content().height();
}

std::string DesktopWindow::Title() const
{
    return ToStdString(impl_->frame.Window().windowTitle());
}

void DesktopWindow::SetBackgroundColor(const ColorGroup& color)
{
    impl_->frame.SetBackgroundColor(color.Value());
}

std::shared_ptr<DesktopMenuBar> DesktopWindow::MenuBar() const
{
    return impl_->menuBar;
}

void DesktopWindow::SetMenuBar(std::shared_ptr<DesktopMenuBar> bar)
{
    impl_->menuBar = std::move(bar);
    if (!impl_->menuBar) {
        impl_->frame.SetMenuBar(nullptr);
        return;
    }
    // The callbacks capture Impl by reference, not this. The frame that is given the built bar is
    // a member of Impl and is destroyed before the rest of it.
    Impl& impl = *impl_;
    impl_->frame.SetMenuBar(BuildMenuBar(
        *impl_->menuBar,
        {[&impl](const DesktopMenuItem& item) { impl.MenuItemChosen(item); },
         [&impl](const DesktopMenuItem& item) { return impl.MenuItemApplies(item); }}));
}

void DesktopWindow::AddControl(const std::string& name, std::shared_ptr<DesktopUIControl> control)
{
    // A duplicate name is refused before anything changes, so the control is left as it was.
    if (ControlByName(name)) {
        throw InvalidArgumentException("The window has a control named " + name + " already");
    }
    control->name_ = name;
    QWidget* widget = QtSide::Widget(*control);
    widget->setParent(&impl_->frame.Content());
    widget->setObjectName(ToQString(name));
    // Applies the visibility recorded while the widget had no parent.
    widget->setVisible(control->Visible());
    // Measured only after parenting, since the gaps are taken to the content area.
    control->MeasureEdgeDistances();
    // Chains each new widget after the previous one, so Tab follows the order of AddControl calls.
    if (!impl_->controls.empty())
        QWidget::setTabOrder(QtSide::Widget(*impl_->controls.back()), widget);
    impl_->controls.push_back(std::move(control));
}

std::shared_ptr<DesktopUIControl> DesktopWindow::ControlByName(const std::string& name) const
{
    auto found = std::find_if(impl_->controls.begin(), impl_->controls.end(),
                              [&](const auto& control) { return control->Name() == name; });
    // The first control with that name, or nullptr when there is none.
    return found == impl_->controls.end() ? nullptr : *found;
}

void DesktopWindow::AddMenuHandler(const std::string& itemName, std::function<bool()> handler)
{
    impl_->menuHandlers[itemName] = std::move(handler);
}

QWidget* QtSide::Widget(const DesktopWindow& window)
{
    return &window.impl_->frame.Window();
}

bool DesktopWindow::SetProperty(const std::string& key, const PropertyValue& value)
{
    // Only Visible is handled here, so it passes through SetVisible's constructed check; every
    // other key goes to the frame.
    if (key != "Visible") return impl_->frame.SetProperty(key, value);
    SetVisible(PropertyBool(key, value));
    return true;
}

std::shared_ptr<DesktopWindow> GetImplicitDesktopWindow(const std::string& fullClassName)
{
    // The registry holds only live windows, so a closed window is never returned.
    return window_registry::Find(fullClassName);
}
