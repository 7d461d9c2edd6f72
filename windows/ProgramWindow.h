#pragma once
#include <memory>
#include <string>

#include "framework/ui/DesktopWindow.h"
#include "windows/ControlLayouts.h"

// What the program's three window classes share: their control-creation
// event runs the class's own control creation and nothing else, and every
// control is built the same way.
class ProgramWindow : public DesktopWindow {
protected:
    using DesktopWindow::DesktopWindow;

    // The steps of every window's Layout: the white background each stores
    // (shown only where its values turn HasBackgroundColor on), then its
    // values.
    void LayOut(const layout::WindowValues& window)
    {
        SetBackgroundColor(ColorGroup(Color{0xFFFFFF}));
        SetProperties(*this, layout::Window(window));
    }

    void CreateControls() override { InitControls(); }
    // Creates the window's controls in Tab order.
    virtual void InitControls() = 0;

    // Creates a control of class C and registers it under name, gives it its
    // colours (or picture) with setColours, then applies its stored layout.
    template <class C, class SetColours>
    std::shared_ptr<C> CreateControl(const std::string& name, SetColours setColours,
                                     const PropertyList& layout)
    {
        auto control = std::make_shared<C>();
        AddControl(name, control);
        setColours(*control);
        SetProperties(*control, layout);
        return control;
    }
};
