/*
 * Backs the bevel button with a QPushButton subclass that keeps the face colour, the caption
 * colour and the HasBackgroundColor switch. Restyle rebuilds one style sheet from all three
 * whenever any of them changes. The colour setters and the property table only store a value and
 * then call Restyle, so the order in which a layout sets them does not change the result.
 */
#include "framework/ui/DesktopBevelButton.h"

#include <QPushButton>
#include <optional>

#include "framework/base/private/QtBridge.h"
#include "framework/ui/private/ControlEvents.h"
#include "framework/ui/private/PropertySetters.h"
#include "framework/ui/private/QtSide.h"
#include "framework/ui/private/WidgetLook.h"

namespace {

// A push button whose face and caption take the colours it is given, through
// a style sheet, since styles draw push buttons in their own colours.
class BevelFace : public QPushButton {
public:
    std::optional<QColor> face;
    std::optional<QColor> caption;
    bool showFace = false;

    void Restyle()
    {
        QStringList rules;
        if (caption) rules << "color: " + caption->name();
        // A face colour alone paints nothing: with HasBackgroundColor off the style's own face
        // stays. A caption colour alone still gives a sheet of one rule.
        const bool painted = showFace && face;
        if (painted) {
            // A sheet that paints the background takes over drawing the button from the style, so
            // the sheet draws the frame, rounding and padding itself.
            rules << "background-color: " + face->name() << "border: 1px solid #8c8c8c"
                  << "border-radius: 3px"
                  << "padding: 2px";
        }
        // With no rules the sheet is empty, which clears a sheet set earlier, for example when
        // HasBackgroundColor goes back to false and no caption colour was set.
        QString sheet = rules.isEmpty() ? QString() : "QPushButton { " + rules.join("; ") + " }";
        if (painted) {
            // While pressed the face is drawn darker by a factor of 1.15. With focus the border
            // takes the palette's highlight colour.
            sheet += " QPushButton:pressed { background-color: " + face->darker(115).name() +
                     " } QPushButton:focus { border-color: palette(highlight) }";
        }
        setStyleSheet(sheet);
    }
};

BevelFace& View(const DesktopBevelButton& button)
{
    // The cast holds because the constructor gives the base class a BevelFace as the control's
    // widget.
    return *static_cast<BevelFace*>(QtSide::Widget(button));
}

}  // namespace

DesktopBevelButton::DesktopBevelButton() : DesktopUIControl(ControlWidget{new BevelFace})
{
    ForwardPressed(*this, View(*this));
}

std::string DesktopBevelButton::Caption() const
{
    return ToStdString(View(*this).text());
}

void DesktopBevelButton::SetBackgroundColor(const ColorGroup& face)
{
    View(*this).face = ToQColor(face.Value());
    View(*this).Restyle();
}

void DesktopBevelButton::SetTextColor(const ColorGroup& caption)
{
    View(*this).caption = ToQColor(caption.Value());
    View(*this).Restyle();
}

bool DesktopBevelButton::SetProperty(const std::string& key, const PropertyValue& value)
{
    using Button = DesktopBevelButton;
    using Key = const std::string&;
    using Value = const PropertyValue&;
    static const PropertySetters<Button> setters = {
        {"Caption",
         [](Button& b, Key k, Value v) { View(b).setText(ToQString(PropertyText(k, v))); }},
        {"HasBackgroundColor",
         [](Button& b, Key k, Value v) {
             View(b).showFace = PropertyBool(k, v);
             View(b).Restyle();
         }},
        {"AllowFocus", [](Button& b, Key k, Value v) { b.SetClickFocus(PropertyBool(k, v)); }},
        {"AllowTabStop", [](Button& b, Key k, Value v) { b.SetTabStop(PropertyBool(k, v)); }},
        // A bevel button here is a plain push button, never a toggle.
        {"Value", [](Button&, Key k, Value v) { RequireNeutralValue(k, !PropertyBool(k, v)); }},
    };
    // The caption is centred on the face, with no icon and no menu.
    static const IgnoredKeys ignored = {
        {"CaptionAlignment", PropertyKind::Integer}, {"CaptionPosition", PropertyKind::Integer},
        {"CaptionDelta", PropertyKind::Integer},     {"BevelStyle", PropertyKind::Integer},
        {"ButtonStyle", PropertyKind::Integer},      {"MenuStyle", PropertyKind::Integer},
        {"IconAlignment", PropertyKind::Integer},    {"IconDeltaX", PropertyKind::Integer},
        {"IconDeltaY", PropertyKind::Integer},
    };
    // A key stops at the first stage that accepts it: first the button's own setters, then the
    // ignored look keys, then the shared keys of DesktopUIControl.
    return SetFromTable(setters, *this, key, value) || AcceptIgnoredKey(ignored, key, value) ||
           DesktopUIControl::SetProperty(key, value);
}
