#pragma once
// A top-level window. Building one (Construct) raises, in order, Layout,
// CreateControls, AddMenuHandlers and Event_Opening, then shows the window
// when its layout left Visible True. A window is live from its construction
// until it is closed, visible or hidden; the framework holds live windows.
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "framework/base/Exceptions.h"
#include "framework/ui/Color.h"
#include "framework/ui/Properties.h"

class DesktopMenuBar;
class DesktopUIControl;

class DesktopWindow : public PropertyTarget, public std::enable_shared_from_this<DesktopWindow> {
public:
    ~DesktopWindow() override;
    DesktopWindow(const DesktopWindow&) = delete;
    DesktopWindow& operator=(const DesktopWindow&) = delete;

    // The full class name by which the live instance of a class is found.
    const std::string& FullClassName() const { return fullClassName_; }

    // Runs the window events of a new window and shows it when Visible is
    // True. An exception from an event leaves the window not live and passes
    // on to the caller.
    void Construct();

    // Shows the window modelessly and returns at once.
    void Show();
    bool Visible() const;
    void SetVisible(bool visible);
    // Closes the window: it is no longer live, and the framework lets go of it.
    void Close();
    // Moves the window beside other, a shown window, so that neither covers
    // the other: to the side of other where the screen has room, or, when
    // neither side has, to the roomier side with other moved aside as far as
    // the screen allows.
    void PlaceBeside(DesktopWindow& other);
    // Repaints: with immediately True, what has changed is painted before
    // returning; otherwise the whole window when the event loop next runs.
    void Refresh(bool immediately = false);
    bool IsLive() const;

    // Content-area size in device-independent pixels.
    int Width() const;
    int Height() const;
    std::string Title() const;

    void SetBackgroundColor(const ColorGroup& color);
    std::shared_ptr<DesktopMenuBar> MenuBar() const;
    void SetMenuBar(std::shared_ptr<DesktopMenuBar> bar);

    // Controls are registered under a name unique on the window and placed on
    // it; they are created and registered in Tab order.
    void AddControl(const std::string& name, std::shared_ptr<DesktopUIControl> control);
    std::shared_ptr<DesktopUIControl> ControlByName(const std::string& name) const;

    // The control of that name as its class; NilObjectException when there is
    // none of that name and class.
    template <class C>
    std::shared_ptr<C> Control(const std::string& name) const
    {
        auto control = std::dynamic_pointer_cast<C>(ControlByName(name));
        if (!control) throw NilObjectException("No control named " + name + " on the window");
        return control;
    }

    // The handler called when the user chooses the menu item of that name in
    // this window's menu bar; True means the command was handled.
    void AddMenuHandler(const std::string& itemName, std::function<bool()> handler);

    // Window keys: Width, Height, MinimumWidth, MinimumHeight, MaximumWidth,
    // MaximumHeight, Type, Title, HasCloseButton, HasMaximizeButton,
    // HasMinimizeButton, HasFullScreenButton, HasTitleBar, Resizeable,
    // FullScreen, DefaultLocation, Visible, HasBackgroundColor.
    bool SetProperty(const std::string& key, const PropertyValue& value) override;

    // The accessor's weak reference to the instance.
    std::weak_ptr<DesktopWindow> ImplicitReference;

protected:
    explicit DesktopWindow(std::string fullClassName);

    // Window events, raised while the window is built.
    virtual void Layout() {}
    virtual void CreateControls() {}
    virtual void AddMenuHandlers(DesktopWindow& /*handlers*/) {}
    virtual void Event_Opening() {}
    // Raised when the user or the window manager asks to close the window;
    // True keeps it open. Close itself does not ask.
    virtual bool Event_CancelClosing() { return false; }
    // Raised when the window closes.
    virtual void Event_Closing() {}

private:
    struct Impl;
    friend struct Impl;
    friend struct QtSide;
    std::string fullClassName_;
    std::unique_ptr<Impl> impl_;
};

// The live window of the class with that full name, or nullptr.
std::shared_ptr<DesktopWindow> GetImplicitDesktopWindow(const std::string& fullClassName);

// The implicit single instance of W: the live one, or a new one when there
// is none. W has a public default constructor and a static kFullClassName.
template <class W>
std::shared_ptr<W> ImplicitInstance()
{
    if (auto live = GetImplicitDesktopWindow(W::kFullClassName)) {
        return std::static_pointer_cast<W>(live);
    }
    auto window = std::make_shared<W>();
    window->Construct();
    window->ImplicitReference = window;
    return window;
}
