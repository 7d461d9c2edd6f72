/*
 * Backs DesktopButton with a QPushButton subclass that adds a cancel flag. Caption, Default and
 * Cancel read back what the property table stored. Keys the table lacks go on to the ignored
 * MacButtonStyle and then to the shared control keys.
 */
#include "framework/ui/DesktopButton.h"

#include <QPushButton>

#include "framework/base/private/QtBridge.h"
#include "framework/ui/private/ControlEvents.h"
#include "framework/ui/private/PropertySetters.h"
#include "framework/ui/private/QtSide.h"

namespace {

class PushButton : public QPushButton {
public:
    // Marks the button that stands for cancelling; Qt's push buttons have no
    // such flag.
    bool cancel = false;
};

PushButton& View(const DesktopButton& button)
{
    // The cast holds because the constructor gives the base class a PushButton.
    return *static_cast<PushButton*>(QtSide::Widget(button));
}

}  // namespace

DesktopButton::DesktopButton() : DesktopUIControl(ControlWidget{new PushButton})
{
    ForwardPressed(*this, View(*this));
}

std::string DesktopButton::Caption() const
{
    return ToStdString(View(*this).text());
}

bool DesktopButton::Default() const
{
    return View(*this).isDefault();
}

bool DesktopButton::Cancel() const
{
    return View(*this).cancel;
}

bool DesktopButton::SetProperty(const std::string& key, const PropertyValue& value)
{
    using Button = DesktopButton;
    using Key = const std::string&;
    using Value = const PropertyValue&;
    static const PropertySetters<Button> setters = {
        {"Caption",
         [](Button& b, Key k, Value v) { View(b).setText(ToQString(PropertyText(k, v))); }},
        {"Default",
         [](Button& b, Key k, Value v) {
             // Default and autoDefault both follow the key. A button set to false is therefore not
             // made the default again just by taking focus in a dialog.
             View(b).setDefault(PropertyBool(k, v));
             View(b).setAutoDefault(PropertyBool(k, v));
         }},
        {"Cancel", [](Button& b, Key k, Value v) { View(b).cancel = PropertyBool(k, v); }},
    };
    // The button style of another platform.
    static const IgnoredKeys ignored = {{"MacButtonStyle", PropertyKind::Integer}};
    // Short-circuits at the first stage that accepts the key.
    return SetFromTable(setters, *this, key, value) || AcceptIgnoredKey(ignored, key, value) ||
           DesktopUIControl::SetProperty(key, value);
}
