/*
 * Backs a multi-line text control with a QPlainTextEdit. The base control owns that widget, and
 * every method here reaches it through View. The constructor turns the horizontal scroll bar off,
 * so text wraps at the area's width until HasHorizontalScrollbar turns the bar on. SetProperty
 * tries this class's setter table first, then its ignored keys, and only then hands the key to the
 * base control, which takes the layout and font keys every control shares.
 */
#include "framework/ui/DesktopTextArea.h"

#include <QPlainTextEdit>

#include "framework/base/private/QtBridge.h"
#include "framework/ui/private/PropertySetters.h"
#include "framework/ui/private/QtSide.h"
#include "framework/ui/private/WidgetLook.h"

namespace {

// The static_cast is sound only because the constructor hands the base a QPlainTextEdit; building
// the control on any other widget would make every View call wrong.
QPlainTextEdit& View(const DesktopTextArea& area)
{
    return *static_cast<QPlainTextEdit*>(QtSide::Widget(area));
}

void SetHorizontalScrollbar(QPlainTextEdit& view, bool scrollbar)
{
    // Without a horizontal scroll bar long lines wrap at the area's width.
    view.setLineWrapMode(scrollbar ? QPlainTextEdit::NoWrap : QPlainTextEdit::WidgetWidth);
    view.setHorizontalScrollBarPolicy(scrollbar ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
}

}  // namespace

DesktopTextArea::DesktopTextArea() : DesktopUIControl(ControlWidget{new QPlainTextEdit})
{
    // Matches a fresh area to HasHorizontalScrollbar False, so setting that key to False later
    // changes nothing.
    SetHorizontalScrollbar(View(*this), false);
}

std::string DesktopTextArea::Text() const
{
    return ToStdString(View(*this).toPlainText());
}

void DesktopTextArea::SetText(const std::string& text)
{
    View(*this).setPlainText(ToQString(text));
}

void DesktopTextArea::SetBackgroundColor(const ColorGroup& color)
{
    // Base is the palette role Qt paints behind editable text, so this colours the editing surface
    // rather than the frame around it.
    SetPaletteColor(View(*this), QPalette::Base, color.Value());
}

void DesktopTextArea::SetTextColor(const ColorGroup& color)
{
    SetPaletteColor(View(*this), QPalette::Text, color.Value());
}

bool DesktopTextArea::SetProperty(const std::string& key, const PropertyValue& value)
{
    using Area = DesktopTextArea;
    using Key = const std::string&;
    using Value = const PropertyValue&;
    // Built on the first call and shared by every text area; each lambda reaches its instance
    // through its first argument. The keys that only accept their neutral value pass
    // RequireNeutralValue the test of whether the value matches what the widget already does, for
    // example LineSpacing 1 or an empty ValidationMask.
    static const PropertySetters<Area> setters = {
        {"Text", [](Area& a, Key k, Value v) { a.SetText(PropertyText(k, v)); }},
        {"ReadOnly", [](Area& a, Key k, Value v) { View(a).setReadOnly(PropertyBool(k, v)); }},
        {"HasVerticalScrollbar",
         [](Area& a, Key k, Value v) {
             View(a).setVerticalScrollBarPolicy(PropertyBool(k, v) ? Qt::ScrollBarAsNeeded
                                                                   : Qt::ScrollBarAlwaysOff);
         }},
        {"HasHorizontalScrollbar",
         [](Area& a, Key k, Value v) { SetHorizontalScrollbar(View(a), PropertyBool(k, v)); }},
        {"HasBorder",
         [](Area& a, Key k, Value v) {
             View(a).setFrameShape(PropertyBool(k, v) ? QFrame::StyledPanel : QFrame::NoFrame);
         }},
        // Without AllowTabs the Tab key moves the focus on.
        {"AllowTabs",
         [](Area& a, Key k, Value v) { View(a).setTabChangesFocus(!PropertyBool(k, v)); }},
        // Plain left-aligned text at the font's own line height, without a
        // length limit, display format or input mask, is what is offered.
        {"TextAlignment",
         [](Area&, Key k, Value v) {
             // Any alignment that includes the left flag passes, because the widget only draws
             // left-aligned text.
             RequireNeutralValue(k, HorizontalAlignment(k, v).testFlag(Qt::AlignLeft));
         }},
        {"LineHeight",
         [](Area&, Key k, Value v) { RequireNeutralValue(k, PropertyDouble(k, v) == 0); }},
        {"LineSpacing",
         [](Area&, Key k, Value v) { RequireNeutralValue(k, PropertyDouble(k, v) == 1); }},
        {"MaximumCharactersAllowed",
         [](Area&, Key k, Value v) { RequireNeutralValue(k, PropertyInteger(k, v) == 0); }},
        {"Format",
         [](Area&, Key k, Value v) { RequireNeutralValue(k, PropertyText(k, v).empty()); }},
        {"ValidationMask",
         [](Area&, Key k, Value v) { RequireNeutralValue(k, PropertyText(k, v).empty()); }},
    };
    // A text area always has several lines and shows plain Unicode text; the
    // style draws the focus frame and the selection; there is no spelling
    // checker.
    static const IgnoredKeys ignored = {
        {"Multiline", PropertyKind::Boolean},     {"AllowStyledText", PropertyKind::Boolean},
        {"UnicodeMode", PropertyKind::Integer},   {"AllowFocusRing", PropertyKind::Boolean},
        {"HideSelection", PropertyKind::Boolean}, {"AllowSpellChecking", PropertyKind::Boolean},
    };
    // A key found in this class's table is handled here and never reaches the base; true means one
    // of the three layers took the key.
    return SetFromTable(setters, *this, key, value) || AcceptIgnoredKey(ignored, key, value) ||
           DesktopUIControl::SetProperty(key, value);
}
