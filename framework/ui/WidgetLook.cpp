/*
 * Converts the framework's Color to Qt colours and palettes, and reads a horizontal alignment
 * code.
 */
#include "framework/ui/private/WidgetLook.h"

#include "framework/base/Exceptions.h"

QColor ToQColor(Color color)
{
    // No alpha is passed, so the QColor is always opaque.
    return QColor(color.Red(), color.Green(), color.Blue());
}

void SetPaletteColor(QWidget& widget, QPalette::ColorRole role, Color color)
{
    // palette() returns a copy, which must be changed and set back.
    QPalette palette = widget.palette();
    palette.setColor(role, ToQColor(color));
    widget.setPalette(palette);
}

Qt::Alignment HorizontalAlignment(const std::string& key, const PropertyValue& value)
{
    // Codes 0 and 1 both align left, and each alignment is centred vertically; any other code
    // throws.
    switch (PropertyInteger(key, value)) {
        case 0:
        case 1:
            return Qt::AlignLeft | Qt::AlignVCenter;
        case 2:
            return Qt::AlignHCenter | Qt::AlignVCenter;
        case 3:
            return Qt::AlignRight | Qt::AlignVCenter;
        default:
            throw InvalidArgumentException(key + " takes 0, 1, 2 or 3");
    }
}
