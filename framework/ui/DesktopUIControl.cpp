/*
 * Holds what every control shares: the Qt widget it is built on, the visibility and focus flags
 * kept beside that widget, and the gaps to the parent's right and bottom edges that the locks
 * preserve. A window parents the widget and calls MeasureEdgeDistances. From then on every base
 * key taken from the table re-measures, and FollowParentResize uses the gaps to move or stretch
 * the widget when the parent resizes. Geometry and font keys work through helpers that read the
 * whole rectangle or font, change it and write it back.
 */
#include "framework/ui/DesktopUIControl.h"

#include <QApplication>
#include <QPointer>
#include <cmath>

#include "framework/base/private/QtBridge.h"
#include "framework/ui/private/PropertySetters.h"
#include "framework/ui/private/QtSide.h"
#include "framework/ui/private/WidgetLook.h"

struct DesktopUIControl::Impl {
    // A QPointer turns null if Qt destroys the widget, for instance along with its parent, so the
    // destructor's delete then acts on a null pointer and does nothing.
    QPointer<QWidget> widget;
    // Kept apart from the widget, which is hidden until it has a parent.
    bool visible = true;
    // Both flags mirror the focus policy so that Tab order and click focus can be changed
    // independently and then recombined by ApplyFocusPolicy.
    bool tabStop = false;
    bool clickFocus = false;
    // Set by MeasureEdgeDistances; both stay 0 until the control has a parent.
    int rightDistance = 0;
    int bottomDistance = 0;

    void ApplyFocusPolicy() const
    {
        // Tab stop wins, since StrongFocus already includes click focus; clickFocus only matters
        // when tabStop is false. For example, tabStop false with clickFocus true gives ClickFocus,
        // and false with false gives NoFocus.
        widget->setFocusPolicy(tabStop      ? Qt::StrongFocus
                               : clickFocus ? Qt::ClickFocus
                                            : Qt::NoFocus);
    }
};

namespace {

int IntegerOf(const std::string& key, const PropertyValue& value)
{
    // Narrows the property's integer to the int that QRect takes.
    return static_cast<int>(PropertyInteger(key, value));
}

template <class Change>
void ChangeGeometry(DesktopUIControl& control, Change change)
{
    // The whole rectangle is changed and written back at once. A move keeps the size, and a new
    // width or height keeps the top-left corner.
    QRect geometry = QtSide::Widget(control)->geometry();
    change(geometry);
    QtSide::Widget(control)->setGeometry(geometry);
}

// Sets one coordinate or extent of the control's geometry.
template <class Setter>
void SetEdge(DesktopUIControl& control, Setter setter, int value)
{
    // setter is a QRect member-function pointer such as &QRect::moveLeft, applied to the copied
    // rectangle.
    ChangeGeometry(control, [&](QRect& geometry) { (geometry.*setter)(value); });
}

// A size of 0 stands for the size of the application's font.
void SetFontSize(QFont& font, double size)
{
    const QFont application = QApplication::font();
    if (size > 0) {
        // Positive sizes are rounded to whole pixels, and lround rounds halves away from zero, so
        // 12.5 becomes 13.
        font.setPixelSize(static_cast<int>(std::lround(size)));
    } else if (application.pixelSize() > 0) {
        // A font holds either a pixel size or a point size, so the application font's own unit is
        // copied.
        font.setPixelSize(application.pixelSize());
    } else {
        font.setPointSizeF(application.pointSizeF());
    }
}

}  // namespace

DesktopUIControl::DesktopUIControl(const ControlWidget& widget) : impl_(std::make_unique<Impl>())
{
    impl_->widget = widget.widget;
    // Seeds the flags from the widget's default policy. A StrongFocus widget such as a line edit
    // starts with both flags set.
    impl_->tabStop = widget.widget->focusPolicy() & Qt::TabFocus;
    impl_->clickFocus = widget.widget->focusPolicy() & Qt::ClickFocus;
}

// The widget never outlives its control, whose handlers it calls.
DesktopUIControl::~DesktopUIControl()
{
    // Deleting through the QPointer avoids a second delete when the widget has already gone with
    // its parent.
    delete impl_->widget;
}

int DesktopUIControl::Left() const
{
    return impl_->widget->x();
}
int DesktopUIControl::Top() const
{
    return impl_->widget->y();
}
int DesktopUIControl::Width() const
{
    return impl_->widget->width();
}
int DesktopUIControl::Height() const
{
    return impl_->widget->height();
}

bool DesktopUIControl::Visible() const
{
    return impl_->visible;
}

void DesktopUIControl::SetVisible(bool visible)
{
    // The flag is always recorded, and AddControl applies it once the widget has a parent.
    impl_->visible = visible;
    // Without a parent the widget would show as a window of its own.
    if (impl_->widget->parentWidget()) impl_->widget->setVisible(visible);
}

bool DesktopUIControl::Enabled() const
{
    return impl_->widget->isEnabled();
}

QWidget* QtSide::Widget(const DesktopUIControl& control)
{
    return control.impl_->widget;
}

void DesktopUIControl::SetTabStop(bool tabStop)
{
    impl_->tabStop = tabStop;
    impl_->ApplyFocusPolicy();
}

void DesktopUIControl::SetClickFocus(bool clickFocus)
{
    impl_->clickFocus = clickFocus;
    impl_->ApplyFocusPolicy();
}

void DesktopUIControl::MeasureEdgeDistances()
{
    const QWidget* parent = impl_->widget->parentWidget();
    // Without a parent there is nothing to measure, so the previous distances stay.
    if (!parent) return;
    const QRect geometry = impl_->widget->geometry();
    // For a parent 400 wide and a control at x 300 that is 80 wide, the right gap is 400 - 380 =
    // 20.
    impl_->rightDistance = parent->width() - (geometry.x() + geometry.width());
    impl_->bottomDistance = parent->height() - (geometry.y() + geometry.height());
}

void DesktopUIControl::FollowParentResize(int parentWidth, int parentHeight)
{
    ChangeGeometry(*this, [&](QRect& geometry) {
        // With both side locks the width takes up what is left between the left edge and the kept
        // right gap: a parent 500 wide, a gap of 20 and x 300 give a width of 180. With only the
        // right lock the control moves and keeps its width. With the left lock alone, or no side
        // lock, it stays where it is.
        if (LockRight && LockLeft) {
            geometry.setWidth(parentWidth - impl_->rightDistance - geometry.x());
        } else if (LockRight) {
            geometry.moveLeft(parentWidth - impl_->rightDistance - geometry.width());
        }
        // Applies the same rule vertically, with the bottom gap and the top lock.
        if (LockBottom && LockTop) {
            geometry.setHeight(parentHeight - impl_->bottomDistance - geometry.y());
        } else if (LockBottom) {
            geometry.moveTop(parentHeight - impl_->bottomDistance - geometry.height());
        }
    });
}

bool DesktopUIControl::SetProperty(const std::string& key, const PropertyValue& value)
{
    using Control = DesktopUIControl;
    using Key = const std::string&;
    using Value = const PropertyValue&;
    // Static and shared by all controls. A derived class tries its own table first and reaches
    // this one last.
    static const PropertySetters<Control> setters = {
        {"Name",
         [](Control& c, Key k, Value v) {
             // The name is stored and set as the widget's object name together, so ControlByName
             // and Qt's own lookup by name agree.
             c.name_ = PropertyText(k, v);
             QtSide::Widget(c)->setObjectName(ToQString(c.name_));
         }},
        {"Left", [](Control& c, Key k, Value v) { SetEdge(c, &QRect::moveLeft, IntegerOf(k, v)); }},
        {"Top", [](Control& c, Key k, Value v) { SetEdge(c, &QRect::moveTop, IntegerOf(k, v)); }},
        {"Width",
         [](Control& c, Key k, Value v) { SetEdge(c, &QRect::setWidth, IntegerOf(k, v)); }},
        {"Height",
         [](Control& c, Key k, Value v) { SetEdge(c, &QRect::setHeight, IntegerOf(k, v)); }},
        {"LockLeft", [](Control& c, Key k, Value v) { c.LockLeft = PropertyBool(k, v); }},
        {"LockTop", [](Control& c, Key k, Value v) { c.LockTop = PropertyBool(k, v); }},
        {"LockRight", [](Control& c, Key k, Value v) { c.LockRight = PropertyBool(k, v); }},
        {"LockBottom", [](Control& c, Key k, Value v) { c.LockBottom = PropertyBool(k, v); }},
        {"Visible", [](Control& c, Key k, Value v) { c.SetVisible(PropertyBool(k, v)); }},
        {"Enabled",
         [](Control& c, Key k, Value v) { QtSide::Widget(c)->setEnabled(PropertyBool(k, v)); }},
        {"Tooltip", [](Control& c, Key k,
                       Value v) { QtSide::Widget(c)->setToolTip(ToQString(PropertyText(k, v))); }},
        {"TabStop", [](Control& c, Key k, Value v) { c.SetTabStop(PropertyBool(k, v)); }},
        {"FontName",
         [](Control& c, Key k, Value v) {
             const std::string& name = PropertyText(k, v);
             // The name System stands for the application font's family.
             const QString family =
                 name == "System" ? QApplication::font().family() : ToQString(name);
             ChangeFont(*QtSide::Widget(c), [&](QFont& f) { f.setFamily(family); });
         }},
        {"FontSize",
         [](Control& c, Key k, Value v) {
             ChangeFont(*QtSide::Widget(c),
                        [&](QFont& f) { SetFontSize(f, PropertyDouble(k, v)); });
         }},
        {"FontUnit",
         [](Control&, Key k, Value v) { RequireNeutralValue(k, PropertyInteger(k, v) == 0); }},
        {"Bold",
         [](Control& c, Key k, Value v) {
             ChangeFont(*QtSide::Widget(c), [&](QFont& f) { f.setBold(PropertyBool(k, v)); });
         }},
        {"Italic",
         [](Control& c, Key k, Value v) {
             ChangeFont(*QtSide::Widget(c), [&](QFont& f) { f.setItalic(PropertyBool(k, v)); });
         }},
        {"Underline",
         [](Control& c, Key k, Value v) {
             ChangeFont(*QtSide::Widget(c), [&](QFont& f) { f.setUnderline(PropertyBool(k, v)); });
         }},
    };
    // The Tab order is the order in which controls are added to their window,
    // which the layouts keep equal to TabIndex; controls paint nothing behind
    // their own face, so Transparent changes nothing; controls sit directly on
    // their window, without control sets or panels.
    static const IgnoredKeys ignored = {
        {"TabIndex", PropertyKind::Integer},      {"Transparent", PropertyKind::Boolean},
        {"Index", PropertyKind::Integer},         {"AllowAutoDeactivate", PropertyKind::Boolean},
        {"TabPanelIndex", PropertyKind::Integer}, {"InitialParent", PropertyKind::Text},
        {"PanelIndex", PropertyKind::Integer},    {"_mIndex", PropertyKind::Integer},
        {"_mInitialParent", PropertyKind::Text},  {"_mName", PropertyKind::Text},
        {"_mPanelIndex", PropertyKind::Integer},
    };
    // An ignored key returns here without re-measuring. Re-measuring after every key taken from
    // the table keeps the gaps matching the present geometry, so a later Left or Width change
    // carries the kept right gap with it.
    if (!SetFromTable(setters, *this, key, value)) return AcceptIgnoredKey(ignored, key, value);
    // The locks keep the distances that the layout gave the control.
    MeasureEdgeDistances();
    return true;
}
