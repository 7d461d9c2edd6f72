// Controls on a window: keyboard focus and the Tab order, mouse presses and
// button presses reaching their handlers, pictures, and the length of the
// text a field takes.
#include <QtTest>

#include <QLabel>

#include "framework/ui/DesktopBevelButton.h"
#include "framework/ui/DesktopButton.h"
#include "framework/ui/DesktopCheckBox.h"
#include "framework/ui/DesktopImageViewer.h"
#include "framework/ui/DesktopLabel.h"
#include "framework/ui/DesktopTextField.h"
#include "framework/ui/Picture.h"
#include "framework/ui/private/QtSide.h"
#include "support/TestWindow.h"

namespace {

// Builds the layout of a 100 by 24 control whose top left corner is at left, top. The extra values
// are appended after the four placement keys, so Place(0, 30, {{"TabStop", true}}) gives a list of
// five entries.
PropertyList Place(std::int64_t left, std::int64_t top, PropertyList more = {})
{
    PropertyList values = {
        {"Left", left}, {"Top", top}, {"Width", std::int64_t{100}}, {"Height", std::int64_t{24}}};
    values.insert(values.end(), more.begin(), more.end());
    return values;
}

// A shown window whose controls createControls adds.
std::shared_ptr<TestWindow> ShownWindow(std::function<void(TestWindow&)> createControls)
{
    // createControls has to be set before Construct, because Construct is what runs it to add the
    // controls.
    auto window = std::make_shared<TestWindow>();
    window->createControls = std::move(createControls);
    window->Construct();
    // Keyboard focus and Tab only reach a window that is active, so the window is activated and
    // then awaited before the helper returns.
    QtSide::Widget(*window)->activateWindow();
    if (!QTest::qWaitForWindowActive(QtSide::Widget(*window)))
        QTest::qFail("the test window never became active", __FILE__, __LINE__);
    return window;
}

// Builds a path in the folder of the running test executable, which is the folder that
// Picture::OpenFilesFromApp is expected to search.
QString ApplicationFile(const QString& name)
{
    return QDir(QCoreApplication::applicationDirPath()).filePath(name);
}

}  // namespace

// Registering PropertyList lets textFieldsTakeTextsOfAnyLength_data use it as a column type, which
// QFETCH then reads back.
Q_DECLARE_METATYPE(PropertyList)

class FrameworkControlsTest : public QObject {
    Q_OBJECT

private slots:
    // Only lblLink and ckbTicked take part in the Tab order. btnGo is not a tab stop but can take
    // focus. The check here is that a mouse click focuses the field and the button, while a plain
    // label never takes focus.
    void tabReachesOnlyTabStopsAndClicksFocusFields()
    {
        auto window = ShownWindow([](TestWindow& w) {
            AddTestControl<DesktopTextField>(w, "TextField1", Place(0, 0, {{"TabStop", false}}));
            AddTestControl<DesktopLabel>(w, "lblLink", Place(0, 30, {{"TabStop", true}}));
            AddTestControl<DesktopBevelButton>(
                w, "btnGo", Place(0, 60, {{"AllowTabStop", false}, {"AllowFocus", true}}));
            AddTestControl<DesktopCheckBox>(w, "ckbTicked", Place(0, 90, {{"TabStop", true}}));
            AddTestControl<DesktopLabel>(w, "lblPlain", Place(0, 120, {{"TabStop", false}}));
        });
        // The control is looked up by name on each call and mapped to its Qt widget, so the
        // comparisons below use the same objects that QApplication reports as focused.
        const auto control = [&](const char* name) {
            return QtSide::Widget(*window->ControlByName(name));
        };

        control("lblLink")->setFocus();
        // Tab from lblLink passes over btnGo, which has AllowTabStop false, and lands on
        // ckbTicked.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), control("ckbTicked"));
        // From the last tab stop, Tab wraps around to lblLink. It passes over lblPlain and
        // TextField1, which both have TabStop false.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), control("lblLink"));

        // btnGo is clicked last, so it holds the focus when lblPlain is clicked below.
        for (const char* clickable : {"TextField1", "btnGo"}) {
            QTest::mouseClick(control(clickable), Qt::LeftButton);
            QCOMPARE(QApplication::focusWidget(), control(clickable));
        }
        // A click on a label that is not a tab stop leaves the focus where it was, on btnGo.
        QTest::mouseClick(control("lblPlain"), Qt::LeftButton);
        QCOMPARE(QApplication::focusWidget(), control("btnGo"));
        window->Close();
    }

    // The handlers append to one shared log. Comparing the whole log at the end shows both the
    // order of the calls and that each click produced exactly one call.
    void pressesReachTheirHandlersOnce()
    {
        QStringList calls;
        // The generic parameter lets one lambda serve as the MouseDown handler for both the label
        // and the image viewer. Each entry records the control's name and the x, y position it
        // received.
        const auto mouseDown = [&calls](auto& control, std::int64_t x, std::int64_t y) {
            calls
                << QString("%1 at %2,%3").arg(QString::fromStdString(control.Name())).arg(x).arg(y);
            return false;
        };
        const auto pressed = [&calls](auto& control) {
            calls << QString::fromStdString(control.Name());
        };
        auto window = ShownWindow([&](TestWindow& w) {
            // The handlers are attached inside createControls, so they are in place before
            // Construct shows the window.
            AddTestControl<DesktopLabel>(w, "lblLink", Place(0, 0))->MouseDown = mouseDown;
            AddTestControl<DesktopImageViewer>(w, "imgDonate", Place(0, 30))->MouseDown = mouseDown;
            AddTestControl<DesktopBevelButton>(w, "btnBevel", Place(0, 60))->Pressed = pressed;
            AddTestControl<DesktopButton>(w, "btnPush", Place(0, 90))->Pressed = pressed;
        });
        const auto widget = [&](const char* name) {
            return QtSide::Widget(*window->ControlByName(name));
        };
        // The position (7, 9) is given in the label's own coordinates and must reach the handler
        // unchanged as "7,9".
        QTest::mouseClick(widget("lblLink"), Qt::LeftButton, {}, QPoint(7, 9));
        // A right-button click also reaches MouseDown on the image viewer.
        QTest::mouseClick(widget("imgDonate"), Qt::RightButton, {}, QPoint(30, 4));
        // Two rounds, with the clicks alternating between the buttons. A lost click or a doubled
        // call would change the expected list of six entries.
        for (int click = 0; click < 2; ++click) {
            QTest::mouseClick(widget("btnBevel"), Qt::LeftButton);
            QTest::mouseClick(widget("btnPush"), Qt::LeftButton);
        }
        QCOMPARE(calls, QStringList({"lblLink at 7,9", "imgDonate at 30,4", "btnBevel", "btnPush",
                                     "btnBevel", "btnPush"}));
        window->Close();
    }

    // A 2 by 1 picture is drawn into 8 by 2, which scales x by 4 and y by 2. The red and blue
    // source pixels become 4 by 2 blocks.
    void drawingScalesEachAxisOnItsOwn()
    {
        Picture source(2, 1);
        // A newly made Picture starts fully transparent, with alpha 0.
        QCOMPARE(QtSide::Image(source).pixelColor(0, 0).alpha(), 0);
        QImage pixels(2, 1, QImage::Format_ARGB32);
        pixels.setPixelColor(0, 0, Qt::red);
        pixels.setPixelColor(1, 0, Qt::blue);
        // The QImage is turned into a Picture, so it can serve as the source of DrawPicture.
        const auto colours = QtSide::PictureOf(pixels);

        Picture target(8, 2);
        // The destination rectangle comes first (0, 0, 8, 2), then the source rectangle (0, 0, 2,
        // 1).
        target.GetGraphics().DrawPicture(*colours, 0, 0, 8, 2, 0, 0, 2, 1);
        QCOMPARE(QtSide::Image(target).pixelColor(0, 0), QColor(Qt::red));
        // The pixel at (0, 1) is in the second row, which is still red. This shows that y is
        // stretched by 2 independently of x.
        QCOMPARE(QtSide::Image(target).pixelColor(0, 1), QColor(Qt::red));
        // The pixel at (7, 1) is the far corner, and it falls in the block that the blue source
        // pixel fills.
        QCOMPARE(QtSide::Image(target).pixelColor(7, 1), QColor(Qt::blue));
    }

    void picturesLoadFromTheApplicationsFolder()
    {
        // The process id in the file names keeps test runs that happen at the same time from
        // overwriting each other's files.
        const QString valid =
            QStringLiteral("test_picture_%1.png").arg(QCoreApplication::applicationPid());
        const QString broken =
            QStringLiteral("test_picture_%1.broken.png").arg(QCoreApplication::applicationPid());
        QImage image(40, 20, QImage::Format_ARGB32);
        image.fill(Qt::green);
        QVERIFY(image.save(ApplicationFile(valid)));
        QFile garbage(ApplicationFile(broken));
        QVERIFY(garbage.open(QIODevice::WriteOnly));
        garbage.write("not a picture");
        garbage.close();

        // The first name is a valid picture. The second name does not exist, yet the call is still
        // expected to return a picture.
        auto picture = Picture::OpenFilesFromApp({valid.toStdString(), "ignored.png"});
        // The file content is text, so it cannot be decoded as an image.
        auto unreadable = Picture::OpenFilesFromApp({broken.toStdString()});
        auto missing = Picture::OpenFilesFromApp({"no such picture.png"});
        // The files are removed before the checks, because a failing QVERIFY returns early and
        // would otherwise leave them in the application folder.
        QFile::remove(ApplicationFile(valid));
        QFile::remove(ApplicationFile(broken));

        QVERIFY(picture);
        QCOMPARE(QSize(picture->Width(), picture->Height()), QSize(40, 20));
        // Both an unreadable file and a missing file give nullptr rather than an exception.
        QCOMPARE(unreadable, nullptr);
        QCOMPARE(missing, nullptr);

        // A viewer shows the picture at its own size, not stretched to fit.
        DesktopImageViewer viewer;
        // The viewer is 100 by 24, which is larger than the 40 by 20 picture in width and in
        // height.
        SetProperties(viewer, Place(0, 0));
        viewer.SetImage(picture);
        // The viewer's widget is treated as a QLabel. Its pixmap keeps the picture's own 40 by 20
        // size.
        QCOMPARE(static_cast<QLabel*>(QtSide::Widget(viewer))->pixmap().size(), QSize(40, 20));
        // Image() returns the same shared pointer that SetImage was given.
        QCOMPARE(viewer.Image(), picture);
    }

    // Qt would cut a field's text at 32767 characters; a field cuts only at
    // the limit its layout sets, and 0 sets none.
    void textFieldsTakeTextsOfAnyLength_data()
    {
        QTest::addColumn<PropertyList>("layout");
        QTest::addColumn<int>("kept");
        // 100001 is the 100000 characters set by SetText plus the one typed Y.
        QTest::newRow("no limit set") << PropertyList{} << 100001;
        QTest::newRow("limit 0") << PropertyList{{"MaximumCharactersAllowed", std::int64_t{0}}}
                                 << 100001;
        // With a limit of 5, only 5 of the 100000 characters are kept, and the typed Y is not
        // added, so the count stays at 5.
        QTest::newRow("limit 5") << PropertyList{{"MaximumCharactersAllowed", std::int64_t{5}}}
                                 << 5;
    }

    void textFieldsTakeTextsOfAnyLength()
    {
        QFETCH(PropertyList, layout);
        QFETCH(int, kept);
        DesktopTextField field;
        // The layout is applied before SetText, so the limit is already in place when the long
        // text arrives.
        SetProperties(field, layout);
        field.SetText(std::string(100000, 'x'));
        auto* view = QtSide::Widget(field);
        view->setFocus();
        // End moves the cursor past the last character, so the typed Y would be appended to the
        // text.
        QTest::keyClick(view, Qt::Key_End);
        QTest::keyClick(view, Qt::Key_Y);
        QCOMPARE(static_cast<int>(field.Text().size()), kept);
    }
};

QTEST_MAIN(FrameworkControlsTest)
#include "test_framework_controls.moc"
