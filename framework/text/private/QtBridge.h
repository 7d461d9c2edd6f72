#pragma once
// Conversions between the framework's plain types and Qt's, for the
// framework and its tests.
#include "framework/private/FrameworkOnly.h"

#include <QColor>
#include <QFont>
#include <QPalette>
#include <QString>
#include <QWidget>
#include <string>

#include "framework/ui/Color.h"
#include "framework/ui/Properties.h"

QString ToQString(const std::string& text);
std::string ToStdString(const QString& text);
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
