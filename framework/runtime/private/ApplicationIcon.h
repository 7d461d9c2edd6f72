#pragma once
#include "framework/base/private/FrameworkOnly.h"

#include <QIcon>
#include <QString>

// The window icon from a Windows icon file (.ico): its 32-bit images, which
// are plain pixels that need no picture decoder. Images stored as PNG (the
// 256-pixel one) are left out: decoding one costs start-up more than the
// rest of it, and window frames show 16 to 48 pixels. A null icon when the
// file cannot be read.
QIcon ApplicationIcon(const QString& icoPath);
