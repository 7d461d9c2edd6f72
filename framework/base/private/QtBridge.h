#pragma once
// Conversions between the framework's UTF-8 text and Qt's, for the framework
// and its tests.
#include "framework/base/private/FrameworkOnly.h"

#include <QString>
#include <string>

QString ToQString(const std::string& text);
std::string ToStdString(const QString& text);
