/*
 * Converts text both ways between UTF-8 std::string and Qt's QString.
 */
#include "framework/base/private/QtBridge.h"

QString ToQString(const std::string& text)
{
    return QString::fromStdString(text);
}

std::string ToStdString(const QString& text)
{
    return text.toStdString();
}
