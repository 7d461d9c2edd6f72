#pragma once
// The Qt side of a DesktopWindow: a QMainWindow whose central widget is the
// content area that holds the controls, with the menu bar above it. For the
// framework and its tests.
#include "framework/base/private/FrameworkOnly.h"

#include <QMainWindow>
#include <QSize>
#include <functional>
#include <memory>

#include "framework/ui/Color.h"
#include "framework/ui/Properties.h"

class QMenuBar;

class WindowFrame : public PropertyTarget {
public:
    struct Events {
        // The user or the window manager asked to close the window; false
        // when the window stays open.
        std::function<bool()> closeRequested;
        std::function<void(QSize)> contentResized;
    };

    explicit WindowFrame(Events events);
    ~WindowFrame() override;
    WindowFrame(const WindowFrame&) = delete;
    WindowFrame& operator=(const WindowFrame&) = delete;

    QMainWindow& Window() const { return *window_; }
    QWidget& Content() const { return *content_; }

    // The window keys that shape the frame: sizes, title, title-bar buttons,
    // background and placement.
    bool SetProperty(const std::string& key, const PropertyValue& value) override;

    void SetBackgroundColor(Color color);
    // Takes ownership of bar, or removes the menu bar when it is nullptr.
    void SetMenuBar(QMenuBar* bar);
    void Show();
    void Hide();
    // See DesktopWindow::PlaceBeside.
    void PlaceBeside(WindowFrame& other);

private:
    // Setters of one part of a size, and of one flag, that then put their
    // group of values in force.
    template <QSize WindowFrame::*Size, auto SetPart>
    static void SetSizePart(WindowFrame& frame, const std::string& key, const PropertyValue& value);
    template <bool WindowFrame::*Flag, void (WindowFrame::*Apply)()>
    static void SetFlag(WindowFrame& frame, const std::string& key, const PropertyValue& value);

    void ApplySize();
    void ApplyTitleBar();
    void ApplyBackground();
    // A resizeable window larger than the screen's free area would hold
    // controls out of reach: it starts at the size that fits.
    void FitOnScreen();

    std::unique_ptr<QMainWindow> window_;
    QWidget* content_;

    // Sizes are those of the content area, below the menu bar.
    QSize contentSize_{100, 100};
    QSize minimumSize_{0, 0};
    QSize maximumSize_{QWIDGETSIZE_MAX, QWIDGETSIZE_MAX};
    bool resizeable_ = true;

    bool hasTitleBar_ = true;
    bool hasCloseButton_ = true;
    bool hasMinimizeButton_ = true;
    bool hasMaximizeButton_ = true;
    bool hasFullScreenButton_ = false;

    Color background_;
    bool paintBackground_ = false;

    bool fullScreen_ = false;
    bool centred_ = false;
    bool placed_ = false;
};
