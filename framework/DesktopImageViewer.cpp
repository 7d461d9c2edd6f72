/*
 * Shows a Picture at its own size in a centred label. The label subclass keeps the shared Picture,
 * so Image() returns the same object that SetImage received. Mouse-down events are forwarded.
 * AllowTabStop sets the tab stop, and every other property goes to the base control.
 */
#include "framework/DesktopImageViewer.h"

#include <QLabel>
#include <QPixmap>

#include "framework/ControlEvents.h"
#include "framework/Picture.h"

namespace {

class PictureView : public QLabel {
public:
    std::shared_ptr<Picture> picture;
};

// This cast holds only because the constructor gives the base control a PictureView as its widget.
PictureView& View(const DesktopImageViewer& viewer)
{
    return *static_cast<PictureView*>(viewer.Widget());
}

}  // namespace

DesktopImageViewer::DesktopImageViewer() : DesktopUIControl(new PictureView)
{
    View(*this).setAlignment(Qt::AlignCenter);
    ForwardMouseDown(*this);
}

std::shared_ptr<Picture> DesktopImageViewer::Image() const
{
    return View(*this).picture;
}

void DesktopImageViewer::SetImage(std::shared_ptr<Picture> picture)
{
    // Shown at its own size: the program scales pictures to the viewer itself.
    View(*this).setPixmap(picture ? QPixmap::fromImage(picture->Image()) : QPixmap());
    View(*this).picture = std::move(picture);
}

bool DesktopImageViewer::SetProperty(const std::string& key, const PropertyValue& value)
{
    if (key != "AllowTabStop") return DesktopUIControl::SetProperty(key, value);
    SetTabStop(PropertyBool(key, value));
    return true;
}
