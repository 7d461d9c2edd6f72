/*
 * Wraps a QLabel that shows its text literally, left aligned and vertically centred. The property
 * table maps the layout keys onto label settings and passes every other key to the shared control
 * keys.
 */
#include "framework/ui/DesktopLabel.h"

#include <QLabel>

#include "framework/base/private/QtBridge.h"
#include "framework/ui/private/ControlEvents.h"
#include "framework/ui/private/PropertySetters.h"
#include "framework/ui/private/QtSide.h"
#include "framework/ui/private/WidgetLook.h"

namespace {

QLabel& View(const DesktopLabel& label)
{
    return *static_cast<QLabel*>(QtSide::Widget(label));
}

}  // namespace

DesktopLabel::DesktopLabel() : DesktopUIControl(ControlWidget{new QLabel})
{
    // Plain text, so markup such as <b> in a caption is shown as typed and not rendered.
    View(*this).setTextFormat(Qt::PlainText);
    View(*this).setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    ForwardMouseDown(*this);
}

std::string DesktopLabel::Text() const
{
    return ToStdString(View(*this).text());
}

void DesktopLabel::SetText(const std::string& text)
{
    View(*this).setText(ToQString(text));
}

void DesktopLabel::SetTextColor(const ColorGroup& color)
{
    // WindowText is the palette role in which a QLabel draws its text.
    SetPaletteColor(View(*this), QPalette::WindowText, color.Value());
}

bool DesktopLabel::SetProperty(const std::string& key, const PropertyValue& value)
{
    using Label = DesktopLabel;
    using Key = const std::string&;
    using Value = const PropertyValue&;
    // Text goes through SetText, so a layout and program code set the caption the same way.
    static const PropertySetters<Label> setters = {
        {"Text", [](Label& l, Key k, Value v) { l.SetText(PropertyText(k, v)); }},
        {"TextAlignment",
         [](Label& l, Key k, Value v) { View(l).setAlignment(HorizontalAlignment(k, v)); }},
        {"Multiline", [](Label& l, Key k, Value v) { View(l).setWordWrap(PropertyBool(k, v)); }},
        {"Selectable",
         [](Label& l, Key k, Value v) {
             // False removes every text interaction; true allows selection by mouse only.
             View(l).setTextInteractionFlags(PropertyBool(k, v) ? Qt::TextSelectableByMouse
                                                                : Qt::NoTextInteraction);
         }},
    };
    return SetFromTable(setters, *this, key, value) || DesktopUIControl::SetProperty(key, value);
}
