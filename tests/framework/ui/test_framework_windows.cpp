// Windows: construction, the implicit single instance, closing, sizes, the
// distances that locked controls keep, and repainting at once.
#include <QtTest>

#include "framework/base/Exceptions.h"
#include "framework/loop/private/LoopState.h"
#include "framework/runtime/Runtime.h"
#include "framework/ui/DesktopBevelButton.h"
#include "framework/ui/DesktopLabel.h"
#include "framework/ui/private/QtSide.h"
#include "support/ModalDialogs.h"
#include "support/TestWindow.h"

namespace {

// Two window classes with an implicit instance. The first counts how often it
// was built and can be told to fail while creating its controls.
class CountedWindow : public TestWindow {
public:
    // This is the name that GetImplicitDesktopWindow looks up, and cleanup uses it too.
    static constexpr const char* kFullClassName = "CountedWindow.CountedWindow";
    // Counts constructor runs. init resets it to zero before each test.
    static inline int built = 0;
    static inline bool failInCreateControls = false;

    CountedWindow()
        : TestWindow(
              {{"Width", std::int64_t{200}}, {"Height", std::int64_t{100}}, {"Visible", true}},
              kFullClassName)
    {
        ++built;
        // When failInCreateControls is set, construction fails partway through, in CreateControls.
        createControls = [](TestWindow&) {
            if (failInCreateControls) throw IOException("The layout file is gone");
        };
    }
};

class OtherWindow : public TestWindow {
public:
    static constexpr const char* kFullClassName = "OtherWindow.OtherWindow";
    // Starts hidden, so ImplicitInstance<OtherWindow> gives a live window that is not shown.
    OtherWindow() : TestWindow({{"Visible", false}}, kFullClassName) {}
};

// A window whose Closing handler fails.
class FailingToCloseWindow : public TestWindow {
protected:
    // Throwing from Closing makes the close fail while it is under way.
    void Event_Closing() override { throw IOException("The window could not save its state"); }
};

// A window that refuses a close request from the user or window manager.
class StayingOpenWindow : public TestWindow {
protected:
    // Returning true refuses a close that comes through the widget. The window's own Close does
    // not consult this method.
    bool Event_CancelClosing() override { return true; }
};

}  // namespace

// Counts the paint events of the widgets it watches.
class PaintCounter : public QObject {
public:
    int count = 0;

protected:
    // Returning false lets every event go on to the widget, so the watched label still paints.
    bool eventFilter(QObject* /*watched*/, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) ++count;
        return false;
    }
};

class FrameworkWindowsTest : public QObject {
    Q_OBJECT

private slots:
    // What handlers raise is reported as the run time's start-up has it
    // reported, without the rest of that start-up.
    void initTestCase() { ResetProgramCalls(UnhandledException); }

    // Resets the static state, so no test inherits a build count or a failure switch from another.
    void init()
    {
        CountedWindow::built = 0;
        CountedWindow::failInCreateControls = false;
    }

    // Closes any implicit instance a test left live, including after a failure, so the next test's
    // ImplicitInstance starts from no window.
    void cleanup()
    {
        for (const char* name : {CountedWindow::kFullClassName, OtherWindow::kFullClassName}) {
            if (auto window = GetImplicitDesktopWindow(name)) window->Close();
        }
    }

    void constructionRaisesEventsThenShowsWhenVisible_data()
    {
        QTest::addColumn<bool>("visible");
        QTest::newRow("visible") << true;
        QTest::newRow("hidden") << false;
    }

    // The event order and IsLive are the same whether the window is shown or hidden. Visible only
    // decides whether it is shown after Opening.
    void constructionRaisesEventsThenShowsWhenVisible()
    {
        QFETCH(bool, visible);
        auto window = std::make_shared<TestWindow>(PropertyList{{"Visible", visible}});
        window->Construct();
        // Opening comes before the window is first shown.
        const std::vector<std::string> expected = {"Layout", "CreateControls", "AddMenuHandlers",
                                                   "Opening"};
        QCOMPARE(window->raised, expected);
        QCOMPARE(QtSide::Widget(*window)->isVisible(), visible);
        QVERIFY(window->IsLive());
        window->Close();
    }

    void implicitInstanceIsTheLiveWindowOfItsClass()
    {
        // While the first window is live, ImplicitInstance returns that same window. A different
        // class gets a different window.
        auto first = ImplicitInstance<CountedWindow>();
        QCOMPARE(ImplicitInstance<CountedWindow>(), first);
        // The cast brings both pointers to DesktopWindow so they can be compared.
        QVERIFY(ImplicitInstance<OtherWindow>() != std::static_pointer_cast<DesktopWindow>(first));

        // Hiding the window does not end it: the next call returns the same window, and built
        // stays at 1.
        first->SetVisible(false);
        auto hidden = ImplicitInstance<CountedWindow>();
        QCOMPARE(hidden, first);
        QVERIFY(!QtSide::Widget(*hidden)->isVisible());
        QCOMPARE(CountedWindow::built, 1);

        // After Close, the class has no registered window, so the next call builds a second one.
        // That makes built 2, and the new window's events start again with "Layout".
        first->Close();
        QVERIFY(!first->IsLive());
        QCOMPARE(GetImplicitDesktopWindow(CountedWindow::kFullClassName), nullptr);
        auto second = ImplicitInstance<CountedWindow>();
        QVERIFY(second != first);
        QCOMPARE(CountedWindow::built, 2);
        QCOMPARE(second->raised.front(), "Layout");
    }

    void failedConstructionLeavesNoLiveWindow()
    {
        CountedWindow::failInCreateControls = true;
        // The exception from createControls comes out of ImplicitInstance, and no window of that
        // class is left registered.
        QVERIFY_THROWS_EXCEPTION(IOException, ImplicitInstance<CountedWindow>());
        QCOMPARE(GetImplicitDesktopWindow(CountedWindow::kFullClassName), nullptr);

        CountedWindow::failInCreateControls = false;
        // Once the switch is cleared, the next call builds a live window.
        QVERIFY(ImplicitInstance<CountedWindow>()->IsLive());
    }

    void titleBarCloseButtonClosesTheWindow()
    {
        auto window = ImplicitInstance<CountedWindow>();
        // A widget close(), as from the title-bar button, is accepted: it returns true, raises
        // Closing last, and leaves the window neither live nor visible.
        QVERIFY(QtSide::Widget(*window)->close());
        QCOMPARE(window->raised.back(), "Closing");
        QVERIFY(!window->IsLive());
        QVERIFY(!window->Visible());
        QVERIFY(!QtSide::Widget(*window)->isVisible());
        // Closing twice raises Closing once.
        window->Close();
        // Close on a window that is already closed does not raise Closing a second time.
        QCOMPARE(std::count(window->raised.begin(), window->raised.end(), "Closing"), 1);
    }

    void closeRequestRefusedByTheWindowKeepsItOpen()
    {
        auto window = std::make_shared<StayingOpenWindow>();
        window->Construct();
        // The refused request makes close() return false and keeps the window live and visible,
        // without raising Closing.
        QVERIFY(!QtSide::Widget(*window)->close());
        QVERIFY(window->IsLive());
        QVERIFY(window->Visible());
        QVERIFY(QtSide::Widget(*window)->isVisible());
        QCOMPARE(std::count(window->raised.begin(), window->raised.end(), "Closing"), 0);
        // The program's own Close does not ask.
        window->Close();
        QVERIFY(!window->IsLive());
        QCOMPARE(window->raised.back(), "Closing");
    }

    // The only shared_ptr the test holds goes out of scope at the end of the inner block. The
    // handler closes its own window and then runs the event loop three times, and the window must
    // still exist when that loop returns. It is released only after the handler has finished.
    void windowClosedByItsOwnHandlerOutlivesTheHandler()
    {
        std::weak_ptr<DesktopWindow> watched;
        QWidget* button = nullptr;
        bool aliveAfterWaiting = false;
        {
            auto window = std::make_shared<TestWindow>();
            // button and watched are captured by reference. button is filled during Construct, and
            // watched right after it, both before the click.
            window->createControls = [&](TestWindow& w) {
                // An empty PropertyList leaves the button with its default placement.
                auto bevel = AddTestControl<DesktopBevelButton>(w, "btnClose", {});
                bevel->Pressed = [&w, &watched, &aliveAfterWaiting](DesktopBevelButton&) {
                    w.Close();
                    // A handler that waits for events while its window closes.
                    for (int turn = 0; turn < 3; ++turn) QCoreApplication::processEvents();
                    aliveAfterWaiting = !watched.expired();
                };
                button = QtSide::Widget(*bevel);
            };
            window->Construct();
            watched = window;
        }
        QTest::mouseClick(button, Qt::LeftButton);
        QVERIFY(aliveAfterWaiting);
        // QTRY_VERIFY waits for the release that happens after the handler returns.
        QTRY_VERIFY(watched.expired());
    }

    void windowWhoseClosingFailsOutlivesItsClose()
    {
        std::weak_ptr<DesktopWindow> watched;
        QWidget* widget = nullptr;
        {
            auto window = std::make_shared<FailingToCloseWindow>();
            window->Construct();
            watched = window;
            widget = QtSide::Widget(*window);
        }
        // Only the framework holds the window now; the failure report waits
        // in a loop of its own while the close is still under way.
        bool aliveAfterClose = false;
        // The test expects exactly one report, which mentions IOException. The window must still
        // exist when close() returns inside the lambda.
        const QStringList reports = AnswerMessageBoxes([&] {
            widget->close();
            aliveAfterClose = !watched.expired();
        });
        QCOMPARE(reports.size(), 1);
        QVERIFY(reports.front().contains("IOException"));
        QVERIFY(aliveAfterClose);
        QTRY_VERIFY(watched.expired());
    }

    // The other window is 0.2 of the screen's width. For example, at 0.7 it spans 0.7 to 0.9,
    // which leaves 0.1 on the right and 0.7 on the left, so 0.4 fits on the left. At 0.35, neither
    // side's 0.35 or 0.45 holds a 0.45 content area plus its frame, so the other window has to
    // move.
    void placedBesideAnotherWindowWithoutCoveringIt_data()
    {
        // Where the other window stands, as a fraction of the screen's width
        // left of it, and how wide the placed window is, as a fraction of
        // the screen's width.
        QTest::addColumn<double>("otherAt");
        QTest::addColumn<double>("width");
        QTest::addColumn<bool>("otherMoves");
        QTest::newRow("room on the right") << 0.0 << 0.4 << false;
        QTest::newRow("room on the left only") << 0.7 << 0.4 << false;
        QTest::newRow("room on neither side") << 0.35 << 0.45 << true;
    }

    void placedBesideAnotherWindowWithoutCoveringIt()
    {
        QFETCH(double, otherAt);
        QFETCH(double, width);
        QFETCH(bool, otherMoves);
        // availableGeometry leaves out the screen areas the system reserves, so the containment
        // checks use only the free area.
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        auto other =
            std::make_shared<TestWindow>(PropertyList{{"Width", std::int64_t{screen.width() / 5}},
                                                      {"Height", std::int64_t{200}},
                                                      {"Resizeable", false},
                                                      {"Visible", true}});
        other->Construct();
        QWidget* otherWidget = QtSide::Widget(*other);
        // Puts the other window at the fraction otherAt of the free width, 50 pixels down from the
        // top.
        otherWidget->move(screen.left() + static_cast<int>(screen.width() * otherAt), 50);
        QVERIFY(QTest::qWaitForWindowExposed(otherWidget));
        // The frame is recorded after the window is exposed, so the final comparison sees only
        // what PlaceBeside moved.
        const QRect otherBefore = otherWidget->frameGeometry();

        auto window = std::make_shared<TestWindow>(
            PropertyList{{"Width", std::int64_t{static_cast<int>(screen.width() * width)}},
                         {"Height", std::int64_t{300}},
                         {"DefaultLocation", std::int64_t{2}},
                         {"Visible", false}});
        // The window is built hidden and placed before it is shown, so it first appears at its
        // final position.
        window->Construct();
        window->PlaceBeside(*other);
        window->Show();
        QVERIFY(QTest::qWaitForWindowExposed(QtSide::Widget(*window)));
        const QRect placed = QtSide::Widget(*window)->frameGeometry();
        QVERIFY(!placed.intersects(otherWidget->frameGeometry()));
        QVERIFY(screen.contains(placed));
        QVERIFY(screen.contains(otherWidget->frameGeometry()));
        // The other window moves only in the row where neither side has room.
        QCOMPARE(otherWidget->frameGeometry() != otherBefore, otherMoves);
        window->Close();
        other->Close();
    }

    // Larger than the screen's free area, a resizeable window starts at the
    // size that fits, whole on the screen, so no control is out of reach.
    void resizeableWindowStartsWithinTheScreen()
    {
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        auto window = std::make_shared<TestWindow>(
            PropertyList{{"Width", std::int64_t{screen.width() / 2}},
                         {"Height", std::int64_t{screen.height() + 200}},
                         {"DefaultLocation", std::int64_t{2}},
                         {"Visible", true}});
        window->Construct();
        QWidget* widget = QtSide::Widget(*window);
        QVERIFY(QTest::qWaitForWindowExposed(widget));
        QVERIFY(screen.contains(widget->frameGeometry()));
        QCOMPARE(window->Width(), screen.width() / 2);
        QVERIFY(window->Height() < screen.height());
        window->Close();
    }

    void sizesAreThoseOfTheContentArea()
    {
        auto window = std::make_shared<TestWindow>(PropertyList{{"Width", std::int64_t{600}},
                                                                {"Height", std::int64_t{325}},
                                                                {"Resizeable", false},
                                                                {"Visible", true}});
        // Width and Height report the content area, 600 by 325, exactly as given.
        window->Construct();
        QVERIFY(QTest::qWaitForWindowExposed(QtSide::Widget(*window)));
        QCOMPARE(window->Width(), 600);
        QCOMPARE(window->Height(), 325);
        // Not resizeable: the window's smallest and largest sizes are one.
        QCOMPARE(QtSide::Widget(*window)->minimumSize(), QtSide::Widget(*window)->maximumSize());
        window->Close();
    }

    void backgroundColourIsPaintedOnlyWhenAskedFor_data()
    {
        QTest::addColumn<bool>("hasBackgroundColor");
        QTest::newRow("painted") << true;
        QTest::newRow("not painted") << false;
    }

    void backgroundColourIsPaintedOnlyWhenAskedFor()
    {
        QFETCH(bool, hasBackgroundColor);
        auto window = std::make_shared<TestWindow>(
            PropertyList{{"HasBackgroundColor", hasBackgroundColor}, {"Visible", true}});
        // The colour is set before Construct. HasBackgroundColor alone decides whether it is
        // painted.
        window->SetBackgroundColor(ColorGroup(Color{0xFF0000}));
        window->Construct();
        // grab() renders the widget, and the pixel at (5, 5) lies in an area with no controls.
        const QColor corner = QtSide::Widget(*window)->grab().toImage().pixelColor(5, 5);
        QCOMPARE(corner == QColor(Qt::red), hasBackgroundColor);
        window->Close();
    }

    // Example: with only right and top locked, the right distance of 300 - 120 = 180 is kept after
    // growing to 350, so left becomes 350 - 180 - 100 = 70. With left and right both locked, the
    // width becomes 100 + 50 = 150.
    void lockedControlsKeepTheirDistancesOnResize_data()
    {
        QTest::addColumn<bool>("lockLeft");
        QTest::addColumn<bool>("lockTop");
        QTest::addColumn<bool>("lockRight");
        QTest::addColumn<bool>("lockBottom");
        QTest::addColumn<QRect>("expected");
        // The control starts at (20, 30) sized 100 x 40 in a 300 x 200 content
        // area, which then grows by 50 x 20.
        QTest::newRow("left and top") << true << true << false << false << QRect(20, 30, 100, 40);
        QTest::newRow("right moves") << false << true << true << false << QRect(70, 30, 100, 40);
        QTest::newRow("left and right stretch")
            << true << true << true << false << QRect(20, 30, 150, 40);
        QTest::newRow("bottom moves") << true << false << false << true << QRect(20, 50, 100, 40);
        QTest::newRow("all four stretch") << true << true << true << true << QRect(20, 30, 150, 60);
    }

    void lockedControlsKeepTheirDistancesOnResize()
    {
        QFETCH(bool, lockLeft);
        QFETCH(bool, lockTop);
        QFETCH(bool, lockRight);
        QFETCH(bool, lockBottom);
        QFETCH(QRect, expected);
        auto window = std::make_shared<TestWindow>();
        std::shared_ptr<DesktopLabel> label;
        window->createControls = [&](TestWindow& w) {
            label = AddTestControl<DesktopLabel>(w, "lblLocked",
                                                 {{"Left", std::int64_t{20}},
                                                  {"Top", std::int64_t{30}},
                                                  {"Width", std::int64_t{100}},
                                                  {"Height", std::int64_t{40}},
                                                  {"LockLeft", lockLeft},
                                                  {"LockTop", lockTop},
                                                  {"LockRight", lockRight},
                                                  {"LockBottom", lockBottom}});
        };
        window->Construct();
        QVERIFY(QTest::qWaitForWindowExposed(QtSide::Widget(*window)));
        // The widget is grown by 50 by 20 from its current size. QTRY waits until the content
        // width reaches 300 + 50 = 350 before the geometry is read.
        QtSide::Widget(*window)->resize(QtSide::Widget(*window)->size() + QSize(50, 20));
        QTRY_COMPARE(window->Width(), 350);
        // geometry() is in the coordinates of the content area, which is where the layout placed
        // the control.
        QCOMPARE(QtSide::Widget(*label)->geometry(), expected);
        window->Close();
    }

    // A control shown just before Refresh(true) is on screen when it
    // returns, before the event loop runs again.
    void refreshAtOncePaintsTheChangeBeforeReturning()
    {
        auto window = std::make_shared<TestWindow>();
        std::shared_ptr<DesktopLabel> label;
        window->createControls = [&](TestWindow& w) {
            label = AddTestControl<DesktopLabel>(w, "lblWorking",
                                                 {{"Text", std::string("Working")},
                                                  {"Width", std::int64_t{100}},
                                                  {"Height", std::int64_t{20}},
                                                  {"Visible", false}});
        };
        // The label starts hidden, so showing it later is the change that has to be painted.
        window->Construct();
        QVERIFY(QTest::qWaitForWindowExposed(QtSide::Widget(*window)));
        // Pending events are handled first, so paints queued by construction do not count for the
        // label.
        QCoreApplication::processEvents();

        PaintCounter painted;
        QtSide::Widget(*label)->installEventFilter(&painted);
        label->SetVisible(true);
        // Showing the label does not paint it at once, so the count is 0 before Refresh.
        const int beforeRefresh = painted.count;
        // Refresh(true) paints before it returns, without going back to the event loop.
        window->Refresh(true);
        QCOMPARE(beforeRefresh, 0);
        QVERIFY(painted.count > 0);
        window->Close();
    }
};

QTEST_MAIN(FrameworkWindowsTest)
#include "test_framework_windows.moc"
