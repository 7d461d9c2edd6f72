#pragma once
// A button with a coloured face. Keys besides the shared ones: Caption,
// HasBackgroundColor, AllowFocus, AllowTabStop (the Tab-order flag), Value,
// and the look keys CaptionAlignment, CaptionPosition, CaptionDelta,
// BevelStyle, ButtonStyle, MenuStyle, IconAlignment, IconDeltaX, IconDeltaY.
#include <functional>

#include "framework/ui/Color.h"
#include "framework/ui/DesktopUIControl.h"

class DesktopBevelButton : public DesktopUIControl {
public:
    DesktopBevelButton();
    std::string Caption() const;
    void SetBackgroundColor(const ColorGroup& face);
    void SetTextColor(const ColorGroup& caption);
    // Called once for each press.
    std::function<void(DesktopBevelButton&)> Pressed;
    bool SetProperty(const std::string& key, const PropertyValue& value) override;
};
