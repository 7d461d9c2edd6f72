#pragma once
// Base of every control: a widget on a window, found by its name, with the
// layout values that all controls share (position, size, font, flags).
#include <memory>
#include <string>

#include "framework/ui/Properties.h"

class DesktopWindow;
// The widget a control of the framework is built on; defined on the
// framework's Qt side.
struct ControlWidget;

class DesktopUIControl : public PropertyTarget {
public:
    ~DesktopUIControl() override;
    DesktopUIControl(const DesktopUIControl&) = delete;
    DesktopUIControl& operator=(const DesktopUIControl&) = delete;

    std::string Name() const { return name_; }

    // Position and size in device-independent pixels, from the top-left
    // corner of the window's content area.
    int Left() const;
    int Top() const;
    int Width() const;
    int Height() const;

    bool Visible() const;
    void SetVisible(bool visible);
    bool Enabled() const;

    // Keys every control takes: Name, Left, Top, Width, Height, LockLeft,
    // LockTop, LockRight, LockBottom, Visible, Enabled, Tooltip, TabIndex,
    // TabStop, FontName, FontSize, FontUnit, Bold, Italic, Underline,
    // Transparent, and the keys that have no effect here (Index,
    // AllowAutoDeactivate, TabPanelIndex and the parent and panel keys).
    bool SetProperty(const std::string& key, const PropertyValue& value) override;

    // The distances the control keeps to the window's edges when it resizes.
    bool LockLeft = true;
    bool LockTop = true;
    bool LockRight = false;
    bool LockBottom = false;

protected:
    explicit DesktopUIControl(const ControlWidget& widget);
    // Called for the Tab-order flag (TabStop, or a bevel button's AllowTabStop).
    void SetTabStop(bool tabStop);
    // Whether a click gives the control the focus when it is no tab stop.
    void SetClickFocus(bool clickFocus);

private:
    friend class DesktopWindow;
    friend struct QtSide;
    // Takes the distances to the parent's right and bottom edges that the
    // locks keep, from the present geometry.
    void MeasureEdgeDistances();
    // Moves or stretches the control after its parent took that size.
    void FollowParentResize(int parentWidth, int parentHeight);
    std::string name_;
    struct Impl;
    std::unique_ptr<Impl> impl_;
};
