#pragma once
// Shows a picture. Keys besides the shared ones: AllowTabStop.
#include <cstdint>
#include <functional>
#include <memory>

#include "framework/ui/DesktopUIControl.h"

class Picture;

class DesktopImageViewer : public DesktopUIControl {
public:
    DesktopImageViewer();
    // The picture shown, or nullptr for none.
    std::shared_ptr<Picture> Image() const;
    void SetImage(std::shared_ptr<Picture> picture);
    // Called on a mouse press anywhere on the viewer, with the press position.
    std::function<bool(DesktopImageViewer&, std::int64_t x, std::int64_t y)> MouseDown;
    bool SetProperty(const std::string& key, const PropertyValue& value) override;
};
