/*
 * Backs the check box with a plain QCheckBox. VisualState maps 0, 1 and 2 onto Qt's three check
 * states, and Value reads back only the fully ticked state as true.
 */
#include "framework/ui/DesktopCheckBox.h"

#include <QCheckBox>

#include "framework/base/Exceptions.h"
#include "framework/base/private/QtBridge.h"
#include "framework/ui/private/PropertySetters.h"
#include "framework/ui/private/QtSide.h"

namespace {

QCheckBox& View(const DesktopCheckBox& box)
{
    return *static_cast<QCheckBox*>(QtSide::Widget(box));
}

Qt::CheckState CheckStateOf(const std::string& key, const PropertyValue& value)
{
    // The number is read and checked before the box changes, so a bad value leaves the box as it
    // was.
    switch (PropertyInteger(key, value)) {
        case 0:
            return Qt::Unchecked;
        case 1:
            return Qt::Checked;
        case 2:
            return Qt::PartiallyChecked;
        default:
            // Any other number, such as 3 or -1, throws with a message naming the key.
            throw InvalidArgumentException(key + " takes 0, 1 or 2");
    }
}

}  // namespace

DesktopCheckBox::DesktopCheckBox() : DesktopUIControl(ControlWidget{new QCheckBox}) {}

std::string DesktopCheckBox::Caption() const
{
    return ToStdString(View(*this).text());
}

bool DesktopCheckBox::Value() const
{
    // An indeterminate box counts as false, just like an unticked one.
    return View(*this).checkState() == Qt::Checked;
}

bool DesktopCheckBox::SetProperty(const std::string& key, const PropertyValue& value)
{
    using Box = DesktopCheckBox;
    using Key = const std::string&;
    using Value = const PropertyValue&;
    static const PropertySetters<Box> setters = {
        {"Caption", [](Box& b, Key k, Value v) { View(b).setText(ToQString(PropertyText(k, v))); }},
        {"VisualState",
         [](Box& b, Key k, Value v) {
             const Qt::CheckState state = CheckStateOf(k, v);
             // Makes the box tristate before giving it the third state. Setting 0 or 1 leaves
             // tristate as it was, so once it is on it stays on.
             if (state == Qt::PartiallyChecked) View(b).setTristate(true);
             View(b).setCheckState(state);
         }},
    };
    return SetFromTable(setters, *this, key, value) || DesktopUIControl::SetProperty(key, value);
}
