#pragma once
// A check box. Keys besides the shared ones: Caption, VisualState (0
// unticked, 1 ticked, 2 indeterminate).
#include "framework/ui/DesktopUIControl.h"

class DesktopCheckBox : public DesktopUIControl {
public:
    DesktopCheckBox();
    std::string Caption() const;
    // True when ticked.
    bool Value() const;
    bool SetProperty(const std::string& key, const PropertyValue& value) override;
};
