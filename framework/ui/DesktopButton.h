#pragma once
// A push button. Keys besides the shared ones: Caption, Default, Cancel,
// MacButtonStyle.
#include <functional>

#include "framework/ui/DesktopUIControl.h"

class DesktopButton : public DesktopUIControl {
public:
    DesktopButton();
    std::string Caption() const;
    bool Default() const;
    bool Cancel() const;
    // Called once for each press.
    std::function<void(DesktopButton&)> Pressed;
    bool SetProperty(const std::string& key, const PropertyValue& value) override;
};
