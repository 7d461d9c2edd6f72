#pragma once
#include "app/Startup.h"
#include "framework/runtime/DesktopApplication.h"

// The application object. It handles no events of its own; start-up gives it
// its version data.
namespace ravelock {

class App : public DesktopApplication {
public:
    virtual void Constructor() {}

private:
    // Only start-up creates it: inside this namespace "App()" must never
    // quietly make a second application object.
    App() = default;
    friend void ::NewAppInstance();
};

}  // namespace ravelock

// The one application object, which start-up created.
ravelock::App& App();
