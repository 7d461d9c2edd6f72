#pragma once
// A multi-line, editable text area with a vertical scroll bar. Keys besides
// the shared ones: Text, Multiline, HasVerticalScrollbar,
// HasHorizontalScrollbar, HasBorder, ReadOnly, AllowStyledText,
// AllowSpellChecking, AllowTabs, HideSelection, AllowFocusRing,
// MaximumCharactersAllowed, Format, ValidationMask, TextAlignment,
// LineHeight, LineSpacing, UnicodeMode.
#include "framework/ui/Color.h"
#include "framework/ui/DesktopUIControl.h"

class DesktopTextArea : public DesktopUIControl {
public:
    DesktopTextArea();
    std::string Text() const;
    void SetText(const std::string& text);
    void SetBackgroundColor(const ColorGroup& color);
    void SetTextColor(const ColorGroup& color);
    bool SetProperty(const std::string& key, const PropertyValue& value) override;
};
