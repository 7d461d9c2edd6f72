#pragma once
// The Qt objects behind the framework's windows, controls and pictures, which
// the public headers keep out of the program's sight.
#include "framework/base/private/FrameworkOnly.h"

#include <memory>

class DesktopUIControl;
class DesktopWindow;
class Picture;
class QImage;
class QWidget;

// What a control's constructor hands to DesktopUIControl: the widget that
// shows the control, which the control owns from then on.
struct ControlWidget {
    QWidget* widget;
};

struct QtSide {
    static QWidget* Widget(const DesktopUIControl& control);
    // The top-level widget.
    static QWidget* Widget(const DesktopWindow& window);
    static const QImage& Image(const Picture& picture);
    // A picture holding a copy of image.
    static std::shared_ptr<Picture> PictureOf(const QImage& image);
};
