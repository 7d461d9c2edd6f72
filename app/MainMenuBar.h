#pragma once
#include <memory>

#include "framework/ui/DesktopMenuBar.h"

// The program's one menu bar: File, Edit and Help. The application and the
// main window both show this same object.
namespace ravelock {

class MainMenuBar : public DesktopMenuBar {
public:
    virtual void Constructor();

protected:
    virtual void Untitled0();
    virtual void Untitled1();
    virtual void Untitled2();
};

}  // namespace ravelock

// The one menu bar, built on the first call.
std::shared_ptr<ravelock::MainMenuBar> MainMenuBar();
