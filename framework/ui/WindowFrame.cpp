/*
 * Wraps a QMainWindow and a central content widget that stand for a framework window, and applies
 * stored layout properties to them. Setters keep values in fields such as contentSize_,
 * resizeable_ and the title bar flags, then call ApplySize, ApplyTitleBar or ApplyBackground. Each
 * Apply reads all its related fields again, so the final look does not depend on the order of the
 * keys in a layout. Close requests and content resizes leave through the Events callbacks. Show,
 * FitOnScreen and PlaceBeside decide where the window goes, and placed_ keeps a later Show from
 * centring it again.
 */
#include "framework/ui/private/WindowFrame.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QMenuBar>
#include <QResizeEvent>
#include <QScreen>
#include <QStyle>
#include <algorithm>

#include "framework/base/private/QtBridge.h"
#include "framework/ui/private/PropertySetters.h"
#include "framework/ui/private/WidgetLook.h"

namespace {

// Lets the owner refuse a close: when closeRequested_ returns false the event is ignored and the
// window stays open.
class TopLevelWindow : public QMainWindow {
public:
    explicit TopLevelWindow(std::function<bool()> closeRequested)
        : closeRequested_(std::move(closeRequested))
    {
    }

protected:
    void closeEvent(QCloseEvent* event) override { event->setAccepted(closeRequested_()); }

private:
    std::function<bool()> closeRequested_;
};

// Reports each new size of the central widget, which is the window without its menu bar.
class ContentArea : public QWidget {
public:
    explicit ContentArea(std::function<void(QSize)> resized) : resized_(std::move(resized)) {}

protected:
    void resizeEvent(QResizeEvent* event) override { resized_(event->size()); }

private:
    std::function<void(QSize)> resized_;
};

}  // namespace

WindowFrame::WindowFrame(Events events)
    : window_(std::make_unique<TopLevelWindow>(std::move(events.closeRequested))),
      content_(new ContentArea(std::move(events.contentResized)))
{
    // setCentralWidget makes the window the parent of content_, so content_ is destroyed with
    // window_.
    window_->setCentralWidget(content_);
}

WindowFrame::~WindowFrame() = default;

// One setter for each size field and axis: Size picks the QSize member, SetPart its setWidth or
// setHeight. For example, Width 400 sets contentSize_'s width to 400, and ApplySize then applies
// all three sizes together.
template <QSize WindowFrame::*Size, auto SetPart>
void WindowFrame::SetSizePart(WindowFrame& frame, const std::string& key,
                              const PropertyValue& value)
{
    ((frame.*Size).*SetPart)(static_cast<int>(PropertyInteger(key, value)));
    frame.ApplySize();
}

// The same pattern for Booleans: Flag is the field that is stored, and Apply pushes it to the
// window.
template <bool WindowFrame::*Flag, void (WindowFrame::*Apply)()>
void WindowFrame::SetFlag(WindowFrame& frame, const std::string& key, const PropertyValue& value)
{
    frame.*Flag = PropertyBool(key, value);
    (frame.*Apply)();
}

bool WindowFrame::SetProperty(const std::string& key, const PropertyValue& value)
{
    using Frame = WindowFrame;
    using Key = const std::string&;
    using Value = const PropertyValue&;
    // Built on first use and shared by every frame; each entry receives the frame it is setting.
    static const PropertySetters<Frame> setters = {
        {"Width", SetSizePart<&Frame::contentSize_, &QSize::setWidth>},
        {"Height", SetSizePart<&Frame::contentSize_, &QSize::setHeight>},
        {"MinimumWidth", SetSizePart<&Frame::minimumSize_, &QSize::setWidth>},
        {"MinimumHeight", SetSizePart<&Frame::minimumSize_, &QSize::setHeight>},
        {"MaximumWidth", SetSizePart<&Frame::maximumSize_, &QSize::setWidth>},
        {"MaximumHeight", SetSizePart<&Frame::maximumSize_, &QSize::setHeight>},
        {"HasTitleBar", SetFlag<&Frame::hasTitleBar_, &Frame::ApplyTitleBar>},
        {"HasCloseButton", SetFlag<&Frame::hasCloseButton_, &Frame::ApplyTitleBar>},
        {"HasMinimizeButton", SetFlag<&Frame::hasMinimizeButton_, &Frame::ApplyTitleBar>},
        {"HasMaximizeButton", SetFlag<&Frame::hasMaximizeButton_, &Frame::ApplyTitleBar>},
        {"HasFullScreenButton", SetFlag<&Frame::hasFullScreenButton_, &Frame::ApplyTitleBar>},
        {"HasBackgroundColor", SetFlag<&Frame::paintBackground_, &Frame::ApplyBackground>},
        {"Resizeable",
         [](Frame& f, Key k, Value v) {
             // Resizeable changes both the fixed size and the title bar hint, so both Apply steps
             // run.
             f.resizeable_ = PropertyBool(k, v);
             f.ApplySize();
             f.ApplyTitleBar();
         }},
        {"FullScreen", [](Frame& f, Key k, Value v) { f.fullScreen_ = PropertyBool(k, v); }},
        {"Title", [](Frame& f, Key k,
                     Value v) { f.window_->setWindowTitle(ToQString(PropertyText(k, v))); }},
        // 2 centres the window on the screen; other codes leave its place to
        // the platform.
        {"DefaultLocation",
         [](Frame& f, Key k, Value v) { f.centred_ = PropertyInteger(k, v) == 2; }},
        // Kind 0, the ordinary document window, is the only one offered.
        {"Type",
         [](Frame&, Key k, Value v) { RequireNeutralValue(k, PropertyInteger(k, v) == 0); }},
    };
    return SetFromTable(setters, *this, key, value);
}

void WindowFrame::SetBackgroundColor(Color color)
{
    background_ = color;
    ApplyBackground();
}

// Layout sizes are for the content, so the menu bar's hinted height is added to the window's
// limits and size. With content of 400x300 and a 24 pixel bar, the window becomes 400x324.
void WindowFrame::ApplySize()
{
    const QWidget* bar = window_->menuWidget();
    const QSize menuHeight(0, bar ? bar->sizeHint().height() : 0);
    window_->setMinimumSize(minimumSize_ + menuHeight);
    // Adding the bar's height could pass QWIDGETSIZE_MAX, the largest size Qt accepts, so the sum
    // is capped there.
    window_->setMaximumSize(
        (maximumSize_ + menuHeight).boundedTo(QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX)));
    content_->resize(contentSize_);
    if (resizeable_) {
        window_->resize(contentSize_ + menuHeight);
    } else {
        // setFixedSize sets the minimum and maximum to this one size, so it overrides the limits
        // set above.
        window_->setFixedSize(contentSize_ + menuHeight);
    }
}

void WindowFrame::ApplyTitleBar()
{
    Qt::WindowFlags flags = Qt::Window;
    // Asks the platform for a frame that cannot be resized when the window is not resizeable.
    if (!resizeable_) flags |= Qt::MSWindowsFixedSizeDialogHint;
    if (!hasTitleBar_) {
        flags |= Qt::FramelessWindowHint;
    } else {
        // Only the buttons asked for; none at all leaves a bare title bar.
        flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint;
        if (hasCloseButton_) flags |= Qt::WindowCloseButtonHint | Qt::WindowSystemMenuHint;
        if (hasMinimizeButton_) flags |= Qt::WindowMinimizeButtonHint;
        if (hasMaximizeButton_) flags |= Qt::WindowMaximizeButtonHint;
        if (hasFullScreenButton_) flags |= Qt::WindowFullscreenButtonHint;
    }
    // Returning when nothing changed avoids setWindowFlags, which would hide the window and show
    // it again.
    if (flags == window_->windowFlags()) return;
    // New flags hide a shown window.
    const bool shown = window_->isVisible();
    window_->setWindowFlags(flags);
    if (shown) window_->show();
}

void WindowFrame::ApplyBackground()
{
    // Without auto fill, the content shows the window's background; the colour is set only when
    // the content fills itself.
    content_->setAutoFillBackground(paintBackground_);
    if (paintBackground_) SetPaletteColor(*content_, QPalette::Window, background_);
}

void WindowFrame::SetMenuBar(QMenuBar* bar)
{
    window_->setMenuBar(bar);
    // A new bar changes the height ApplySize adds for the menu.
    ApplySize();
}

void WindowFrame::Show()
{
    const bool shownAlready = window_->isVisible();
    // The fit happens only before the first show, so a size the user gives the window later is not
    // undone.
    if (!shownAlready) FitOnScreen();
    if (!placed_ && centred_) {
        // The placement a layout asks for with DefaultLocation 2: the middle
        // of the screen, its title bar never above the screen's top.
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        // With an available screen of 1920x1040 at 0,0, whose centre is 959,519, and a 800x600
        // window, whose centre is 399,299, the window goes to 560,220. The max calls keep a window
        // larger than the screen from going above or left of it.
        const QPoint centred = screen.center() - window_->rect().center();
        window_->move(std::max(centred.x(), screen.left()), std::max(centred.y(), screen.top()));
    }
    // Set even when the window is not centred, so only a first Show can centre it.
    placed_ = true;
    // A new window comes up in front by itself; one shown already is brought
    // there.
    if (fullScreen_) {
        window_->showFullScreen();
    } else {
        window_->show();
    }
    // Only a window that was shown already is raised and activated.
    if (!shownAlready) return;
    window_->raise();
    window_->activateWindow();
}

void WindowFrame::FitOnScreen()
{
    // A window that is not resizeable keeps its fixed size.
    if (!resizeable_) return;
    const QRect screen = window_->screen()->availableGeometry();
    // The platform's frame is not known before the window first shows;
    // reckon with a title bar and a border of the style's sizes.
    const QStyle* style = window_->style();
    const int border = style->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth);
    const QSize frame(2 * border, style->pixelMetric(QStyle::PM_TitleBarHeight) + 2 * border);
    const QSize fitted =
        window_->size().boundedTo(screen.size() - frame).expandedTo(window_->minimumSize());
    if (fitted != window_->size()) window_->resize(fitted);
}

void WindowFrame::PlaceBeside(WindowFrame& other)
{
    constexpr int kGap = 8;
    QWidget& otherWindow = *other.window_;
    const QRect screen = otherWindow.screen()->availableGeometry();
    const QRect otherFrame = otherWindow.frameGeometry();
    // A window not shown yet has no frame; reckon with one like other's.
    const QSize size = window_->frameGeometry().size().expandedTo(
        window_->size() + otherFrame.size() - otherWindow.size());
    const int roomLeft = otherFrame.left() - screen.left();
    const int roomRight = screen.right() - otherFrame.right();
    // Room for this window's frame plus the gap on one side of other.
    const int needed = size.width() + kGap;

    int left = 0;
    if (roomRight >= needed) {
        // QRect's right() is the last pixel, so the +1 starts the gap just past other's frame.
        left = otherFrame.right() + 1 + kGap;
    } else if (roomLeft >= needed) {
        // Ends this window's frame kGap pixels before other's left edge.
        left = otherFrame.left() - needed;
    } else {
        const bool toRight = roomRight >= roomLeft;
        // Neither side has room, so this window goes against the screen edge with more room.
        left = toRight ? screen.right() + 1 - size.width() : screen.left();
        // On a screen too narrow for both, other stays where it is.
        if (otherFrame.width() + needed <= screen.width()) {
            // Moves other so that the gap lies between the two windows, keeping other's height on
            // the screen.
            otherWindow.move(toRight ? left - kGap - otherFrame.width() : left + needed,
                             otherFrame.top());
        }
    }
    // Centred vertically; the max keeps a window taller than the screen at the screen's top.
    const int top = screen.top() + std::max(0, (screen.height() - size.height()) / 2);
    window_->move(left, top);
    // Marks the window as placed, so a later Show does not centre it over other.
    placed_ = true;
}

void WindowFrame::Hide()
{
    window_->hide();
}
