/*
 * Shows a picture in a centred QLabel subclass that also holds the Picture's shared_ptr, so Image
 * hands back the very object SetImage received and not one rebuilt from the pixmap.
 */
#include "framework/ui/DesktopImageViewer.h"

#include <QLabel>
#include <QPixmap>

#include "framework/ui/Picture.h"
#include "framework/ui/private/ControlEvents.h"
#include "framework/ui/private/QtSide.h"

namespace {

class PictureView : public QLabel {
public:
    std::shared_ptr<Picture> picture;
};

PictureView& View(const DesktopImageViewer& viewer)
{
    return *static_cast<PictureView*>(QtSide::Widget(viewer));
}

}  // namespace

DesktopImageViewer::DesktopImageViewer() : DesktopUIControl(ControlWidget{new PictureView})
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
    View(*this).setPixmap(picture ? QPixmap::fromImage(QtSide::Image(*picture)) : QPixmap());
    // Moved only after the pixmap has been built from it. A null picture clears the label and
    // stores nullptr.
    View(*this).picture = std::move(picture);
}

bool DesktopImageViewer::SetProperty(const std::string& key, const PropertyValue& value)
{
    // Only AllowTabStop is handled here; every other key goes to the shared control keys.
    if (key != "AllowTabStop") return DesktopUIControl::SetProperty(key, value);
    SetTabStop(PropertyBool(key, value));
    return true;
}
