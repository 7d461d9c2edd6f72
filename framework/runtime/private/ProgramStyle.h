#pragma once
#include "framework/base/private/FrameworkOnly.h"

class QStyle;

// The Fusion style, the same look on every platform, except that the icons
// of the menu bar's overflow button are read only when first drawn: reading
// a picture file makes Qt load every image-format plugin to ask whether it
// reads that file, which start-up would pay for an icon that a menu bar of
// three menus never shows.
QStyle* CreateProgramStyle();
