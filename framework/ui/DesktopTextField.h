#pragma once
// A single-line text field. Keys besides the shared ones: Text, HasBorder,
// ReadOnly, Password, AllowFocusRing, AllowTabs, AllowSpellChecking,
// MaximumCharactersAllowed, Format, Hint, ValidationMask, TextAlignment.
#include "framework/ui/Color.h"
#include "framework/ui/DesktopUIControl.h"

class DesktopTextField : public DesktopUIControl {
public:
    DesktopTextField();
    std::string Text() const;
    void SetText(const std::string& text);
    void SetBackgroundColor(const ColorGroup& color);
    void SetTextColor(const ColorGroup& color);
    bool SetProperty(const std::string& key, const PropertyValue& value) override;
};
