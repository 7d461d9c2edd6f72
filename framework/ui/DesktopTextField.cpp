#include "framework/ui/DesktopTextField.h"

#include <QFocusEvent>
#include <QLineEdit>

#include <limits>

#include "framework/base/private/QtBridge.h"
#include "framework/ui/private/PropertySetters.h"
#include "framework/ui/private/QtSide.h"
#include "framework/ui/private/WidgetLook.h"

namespace {

QLineEdit& View(const DesktopTextField& field)
{
    return *static_cast<QLineEdit*>(QtSide::Widget(field));
}

// Keeps its selection while the menu bar holds the keyboard focus, as it
// does while a menu is open, so that the Edit items chosen from the keyboard
// act on what the user selected.
class LineEdit : public QLineEdit {
protected:
    void focusOutEvent(QFocusEvent* event) override
    {
        if (event->reason() != Qt::MenuBarFocusReason) {
            QLineEdit::focusOutEvent(event);
            return;
        }
        QFocusEvent toMenu(QEvent::FocusOut, Qt::PopupFocusReason);
        QLineEdit::focusOutEvent(&toMenu);
    }
};

// Qt cuts a field's text at 32767 characters unless told otherwise.
constexpr int kNoLimit = std::numeric_limits<int>::max();

}  // namespace

DesktopTextField::DesktopTextField() : DesktopUIControl(ControlWidget{new LineEdit})
{
    View(*this).setMaxLength(kNoLimit);
}

std::string DesktopTextField::Text() const
{
    return ToStdString(View(*this).text());
}

void DesktopTextField::SetText(const std::string& text)
{
    View(*this).setText(ToQString(text));
}

void DesktopTextField::SetBackgroundColor(const ColorGroup& color)
{
    SetPaletteColor(View(*this), QPalette::Base, color.Value());
}

void DesktopTextField::SetTextColor(const ColorGroup& color)
{
    SetPaletteColor(View(*this), QPalette::Text, color.Value());
}

bool DesktopTextField::SetProperty(const std::string& key, const PropertyValue& value)
{
    using Field = DesktopTextField;
    using Key = const std::string&;
    using Value = const PropertyValue&;
    static const PropertySetters<Field> setters = {
        {"Text", [](Field& f, Key k, Value v) { f.SetText(PropertyText(k, v)); }},
        {"HasBorder", [](Field& f, Key k, Value v) { View(f).setFrame(PropertyBool(k, v)); }},
        {"ReadOnly", [](Field& f, Key k, Value v) { View(f).setReadOnly(PropertyBool(k, v)); }},
        {"Password",
         [](Field& f, Key k, Value v) {
             View(f).setEchoMode(PropertyBool(k, v) ? QLineEdit::Password : QLineEdit::Normal);
         }},
        {"Hint", [](Field& f, Key k,
                    Value v) { View(f).setPlaceholderText(ToQString(PropertyText(k, v))); }},
        {"TextAlignment",
         [](Field& f, Key k, Value v) { View(f).setAlignment(HorizontalAlignment(k, v)); }},
        // 0 means no limit.
        {"MaximumCharactersAllowed",
         [](Field& f, Key k, Value v) {
             const auto limit = PropertyInteger(k, v);
             View(f).setMaxLength(limit > 0 && limit < kNoLimit ? static_cast<int>(limit)
                                                                : kNoLimit);
         }},
        // Display formats and input masks are not offered.
        {"Format",
         [](Field&, Key k, Value v) { RequireNeutralValue(k, PropertyText(k, v).empty()); }},
        {"ValidationMask",
         [](Field&, Key k, Value v) { RequireNeutralValue(k, PropertyText(k, v).empty()); }},
    };
    // The style draws the focus frame, a single-line field never takes a Tab,
    // and there is no spelling checker.
    static const IgnoredKeys ignored = {
        {"AllowFocusRing", PropertyKind::Boolean},
        {"AllowTabs", PropertyKind::Boolean},
        {"AllowSpellChecking", PropertyKind::Boolean},
    };
    return SetFromTable(setters, *this, key, value) || AcceptIgnoredKey(ignored, key, value) ||
           DesktopUIControl::SetProperty(key, value);
}
