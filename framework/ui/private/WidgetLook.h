#pragma once
// What the framework's colours and layout values mean for a Qt widget's
// palette, alignment and font.
#include "framework/base/private/FrameworkOnly.h"

#include <QColor>
#include <QFont>
#include <QPalette>
#include <QWidget>
#include <string>

#include "framework/ui/Color.h"
#include "framework/ui/Properties.h"

QColor ToQColor(Color color);

// Gives one role of the widget's palette the colour.
void SetPaletteColor(QWidget& widget, QPalette::ColorRole role, Color color);

// The horizontal alignment that a TextAlignment value stands for: 0 (the
// default) and 1 left, 2 centred, 3 right.
Qt::Alignment HorizontalAlignment(const std::string& key, const PropertyValue& value);

// Changes the widget's font with change(font).
template <class Change>
void ChangeFont(QWidget& widget, Change change)
{
    QFont font = widget.font();
    change(font);
    widget.setFont(font);
}
