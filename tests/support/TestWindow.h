#pragma once
// A window for tests of the framework: its layout is a list of values given
// to it, its controls come from a function given to it, and it records the
// window events it raises.
#include <functional>
#include <string>
#include <vector>

#include <QWidget>

#include "framework/ui/DesktopWindow.h"
#include "framework/ui/private/QtSide.h"

class TestWindow : public DesktopWindow {
public:
    explicit TestWindow(PropertyList layout = {{"Width", std::int64_t{300}},
                                               {"Height", std::int64_t{200}},
                                               {"Visible", true}},
                        std::string fullClassName = "TestWindow.TestWindow")
        : DesktopWindow(std::move(fullClassName)), layout_(std::move(layout))
    {
    }

    // Runs while the controls are created.
    std::function<void(TestWindow&)> createControls;
    // The window events raised, in order.
    std::vector<std::string> raised;

protected:
    void Layout() override
    {
        raised.push_back("Layout");
        SetProperties(*this, layout_);
    }
    void CreateControls() override
    {
        raised.push_back("CreateControls");
        if (createControls) createControls(*this);
    }
    void AddMenuHandlers(DesktopWindow& /*handlers*/) override
    {
        raised.push_back("AddMenuHandlers");
    }
    void Event_Opening() override
    {
        raised.push_back(QtSide::Widget(*this)->isVisible() ? "Opening shown" : "Opening");
    }
    void Event_Closing() override { raised.push_back("Closing"); }

private:
    PropertyList layout_;
};

// Adds a control of class C to the window under name and applies its values.
template <class C>
std::shared_ptr<C> AddTestControl(DesktopWindow& window, const std::string& name,
                                  const PropertyList& values)
{
    auto control = std::make_shared<C>();
    window.AddControl(name, control);
    SetProperties(*control, values);
    return control;
}
