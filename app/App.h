#pragma once
#include "framework/DesktopApplication.h"

// The application object. It handles no events of its own; start-up gives it
// its version data.
namespace ravelock {

class App : public DesktopApplication {
public:
    virtual void Constructor() {}
};

}  // namespace ravelock

// The one application object, which start-up created.
ravelock::App& App();
