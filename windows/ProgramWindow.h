#pragma once
#include <string>

#include "framework/DesktopWindow.h"

// What the program's three window classes share: their control-creation
// event runs the class's own control creation and nothing else.
class ProgramWindow : public DesktopWindow {
protected:
    using DesktopWindow::DesktopWindow;

    void CreateControls() override { InitControls(); }
    // Creates the window's controls in Tab order.
    virtual void InitControls() = 0;
};
