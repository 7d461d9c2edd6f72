#pragma once
// Static text. Keys besides the shared ones: Text, TextAlignment (0 or 1
// left, 2 centred, 3 right), Multiline, Selectable.
#include <cstdint>
#include <functional>

#include "framework/ui/Color.h"
#include "framework/ui/DesktopUIControl.h"

class DesktopLabel : public DesktopUIControl {
public:
    DesktopLabel();
    std::string Text() const;
    void SetText(const std::string& text);
    void SetTextColor(const ColorGroup& color);
    // Called on a mouse press anywhere on the label, with the press position.
    std::function<bool(DesktopLabel&, std::int64_t x, std::int64_t y)> MouseDown;
    bool SetProperty(const std::string& key, const PropertyValue& value) override;
};
