// The Help menu's two windows: the licence agreement and About.
#include <QDesktopServices>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTextEdit>

#include "app/ProgramVersion.h"
#include "framework/base/Text.h"
#include "framework/ui/DesktopBevelButton.h"
#include "framework/ui/DesktopButton.h"
#include "framework/ui/DesktopImageViewer.h"
#include "framework/ui/DesktopLabel.h"
#include "framework/ui/DesktopTextArea.h"
#include "framework/ui/Picture.h"
#include "framework/ui/private/QtSide.h"
#include "support/ProgramTest.h"
#include "windows/about/winAbout.h"
#include "windows/licence/LicenseText.h"
#include "windows/licence/ProgramName.h"
#include "windows/licence/winLicense.h"
#include "windows/repository/winGitHub.h"

namespace {

// About and the licence window fit side by side only on a screen wider than
// the offscreen platform's own, so this one is set up before the run time
// starts.
const bool kWideOffscreenScreen = [] {
    // Only a platform given as exactly "offscreen", with no options yet, is replaced; any other
    // value keeps its own screen and the flag stays false, which licenceOpensBesideTheShownAbout
    // then fails on.
    if (qgetenv("QT_QPA_PLATFORM") != "offscreen") return false;
    // The lambda runs while this constant is initialized, so the variable is already changed when
    // the test's own code starts.
    const QString config = QDir::temp().filePath("ravelock-wide-screen.json");
    QFile file(config);
    // If the file cannot be written, the platform is left as it was and the flag is false.
    if (!file.open(QIODevice::WriteOnly)) return false;
    // One screen of 1920 by 1080 at 96 dpi with a pixel ratio of 1, so the frame rectangles the
    // tests compare are in plain pixels.
    file.write(R"({"screens": [{"name": "wide", "x": 0, "y": 0, "width": 1920, "height": 1080,
                   "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
    // The file's path is passed to the offscreen platform as a configfile option.
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + config.toUtf8());
    return true;
}();

// Where the About window looks for its donation picture, beside the test program; initTestCase
// moves any real file away so each slot decides whether one exists.
QString PictureBesideProgram()
{
    return QCoreApplication::applicationDirPath() + "/DonatePayPal.png";
}

// Records the addresses the program asks the desktop to open.
class UrlRecorder : public QObject {
    Q_OBJECT
public:
    // Every address passed to open, in the order asked for; linksOpenOnThePress clears it before
    // pressing.
    QList<QUrl> opened;
public slots:
    // Named as the slot in QDesktopServices::setUrlHandler, so http and https addresses that the
    // windows open land here instead of in a browser.
    void open(const QUrl& url) { opened << url; }
};

// Splits on the program's own line end rather than on '\n'; text with no line end gives one line,
// and a trailing line end would give an empty last one.
QStringList Lines(const std::string& text)
{
    return QString::fromStdString(text).split(QString::fromStdString(text::EndOfLine()));
}

// QTest clicks at the centre of the Qt widget that stands behind the framework control.
void ClickButton(const std::shared_ptr<DesktopUIControl>& control)
{
    QTest::mouseClick(QtSide::Widget(*control), Qt::LeftButton);
}

}  // namespace

class HelpWindowsTest : public QObject {
    Q_OBJECT

    std::shared_ptr<ravelock::winGitHub> main;
    // Must outlive the URL handlers registered on it, so it is a member of the test object.
    UrlRecorder urls;
    // Temporary place of the real picture while the tests run; cleanupTestCase moves it back.
    QString realPicture;

private slots:
    void initTestCase()
    {
        // Slots run in the order declared and share the windows that winAbout and winLicense keep
        // alive, so whether a slot leaves About shown, hidden or closed shapes the next slot.
        main = winGitHub();
        QDesktopServices::setUrlHandler("http", &urls, "open");
        QDesktopServices::setUrlHandler("https", &urls, "open");
        // The picture tests decide what lies beside the program.
        realPicture = QDir::temp().filePath("ravelock-real-DonatePayPal.png");
        // A leftover copy from an earlier run is removed first, because QFile::rename does not
        // overwrite; with no picture beside the program the rename fails and the tests start
        // without one.
        QFile::remove(realPicture);
        QFile::rename(PictureBesideProgram(), realPicture);
    }

    void cleanupTestCase()
    {
        // The picture a test wrote is removed so that the real one can be renamed back.
        QFile::remove(PictureBesideProgram());
        QFile::rename(realPicture, PictureBesideProgram());
    }

    void licenceText()
    {
        const std::string text = LicenseText("Velmora Ravelock");
        const QStringList lines = Lines(text);
        // 22 lines but 21 line ends: the text ends without one, as checked again at the end.
        QCOMPARE(lines.size(), 22);
        QCOMPARE(QString::fromStdString(text).count(QString::fromStdString(text::EndOfLine())), 21);
        // Numbers here are one-based, so each is lowered by one to index the list.
        for (int emptyLine : {2, 5, 7, 9, 15, 18}) QVERIFY(lines[emptyLine - 1].isEmpty());
        QCOMPARE(lines[0], QString::fromUtf8("\U0001F4C4 Donationware License Agreement"));
        QCOMPARE(lines[2], QString("Software Title: Velmora Ravelock"));
        QCOMPARE(lines[9], QString::fromUtf8("\u2696\uFE0F Terms of Use"));
        for (int term = 11; term <= 14; ++term) QVERIFY(lines[term - 1].startsWith(" - "));
        QCOMPARE(lines[15], QString::fromUtf8("\u26A0\uFE0F Disclaimer"));
        QCOMPARE(lines[18], QString::fromUtf8("\U0001F4AC Contact"));
        QCOMPARE(lines[19],
                 QString("For donations, commercial licensing, or inquiries, please visit:"));
        QVERIFY(lines[20].startsWith(QString::fromUtf8("\U0001F310 ")));
        QVERIFY(lines[21].startsWith(QString::fromUtf8("\u2709\uFE0F ")));
        QVERIFY(!QString::fromStdString(text).endsWith('\n'));
    }

    void programName_data()
    {
        QTest::addColumn<QString>("displayName");
        QTest::addColumn<QString>("programName");
        // The last four characters are dropped whatever they are, as the next row shows with
        // "lock" cut from the name.
        QTest::newRow("exe") << "Velmora Ravelock.exe"
                             << "Velmora Ravelock";
        QTest::newRow("other ending") << "Velmora Ravelock"
                                      << "Velmora Rave";
        // Four characters or fewer leave nothing: "a.ex" has exactly four.
        QTest::newRow("four characters") << "a.ex"
                                         << "";
        QTest::newRow("shorter than four") << "ab"
                                           << "";
        QTest::newRow("empty") << ""
                               << "";
        // Counted in characters, so the two non-ASCII letters, two bytes each in UTF-8, are not
        // cut into.
        QTest::newRow("non-ASCII loses characters, not bytes") << "Größe.exe"
                                                               << "Größe";
        QTest::newRow("emoji") << "\U0001F4C4 Ä.exe"
                               << "\U0001F4C4 Ä";
    }

    void programName()
    {
        QFETCH(QString, displayName);
        QFETCH(QString, programName);
        // The name goes through std::string, so ProgramNameFrom sees UTF-8 bytes.
        QCOMPARE(QString::fromStdString(ProgramNameFrom(displayName.toStdString())), programName);
    }

    void licenceWindowOpensClosesAndRebuilds()
    {
        QVERIFY(main->HelpLicenseAgreement_Action());
        auto first = winLicense();
        QVERIFY(first->Visible());
        QCOMPARE(first->Title(), std::string("License Agreement"));
        QCOMPARE(first->Width(), 600);
        QCOMPARE(first->Height(), 576);
        QCOMPARE(first->txtLicense()->Text(), LicenseText(ProgramName()));
        // The licence window is not modal.
        QVERIFY(!QApplication::activeModalWidget());

        first->txtLicense()->SetText("typed by the user");
        QVERIFY(main->HelpLicenseAgreement_Action());
        // A second menu action reuses the live window rather than building another.
        QCOMPARE(winLicense(), first);  // still one window, with what was typed
        QCOMPARE(first->txtLicense()->Text(), std::string("typed by the user"));

        // OK destroys the window, so the next action builds a new one with the licence text again.
        ClickButton(first->btnOK());
        QVERIFY(!first->IsLive());
        QVERIFY(main->HelpLicenseAgreement_Action());
        auto second = winLicense();
        QVERIFY(second != first);
        QCOMPARE(second->txtLicense()->Text(), LicenseText(ProgramName()));
        second->Close();
    }

    void licenceWindowResizeKeepsDistances()
    {
        auto window = winLicense();
        // From 600 by 576 to 800 by 700; the framework's sizes follow the resize event, so the
        // width is compared again until it matches.
        QtSide::Widget(*window)->resize(QtSide::Widget(*window)->width() + 200,
                                        QtSide::Widget(*window)->height() + 124);
        QTRY_COMPARE(window->Width(), 800);
        QCOMPARE(window->Height(), 700);
        auto text = window->txtLicense();
        auto ok = window->btnOK();
        // The text area keeps the full width and a 39-pixel gap at the bottom (700 - 661).
        QCOMPARE(QRect(text->Left(), text->Top(), text->Width(), text->Height()),
                 QRect(0, 0, 800, 661));
        // The button keeps its distance from the right edge (800 - 705 - 84 = 11) and from the
        // bottom (700 - 667 - 24 = 9).
        QCOMPARE(QRect(ok->Left(), ok->Top(), ok->Width(), ok->Height()), QRect(705, 667, 84, 24));
        window->Close();
    }

    void aboutWithoutPictureThenWithOne()
    {
        // No picture beside the program: an empty picture area, no message.
        auto withoutPicture = winAbout();
        // winAbout builds the window without showing it.
        QVERIFY(!withoutPicture->Visible());
        QVERIFY(!withoutPicture->imgDonate()->Image());
        namespace version = ravelock::version;
        QCOMPARE(withoutPicture->lblVersionNumber()->Text(),
                 std::to_string(version::kMajor) + '.' + std::to_string(version::kMinor) + '.' +
                     std::to_string(version::kBug));
        withoutPicture->Close();

        // A picture of other proportions, now present, is tried again by the
        // next About window built, and fills the viewer exactly.
        QImage wide(400, 100, QImage::Format_ARGB32);
        wide.fill(Qt::red);
        for (int y = 0; y < 100; ++y)
            for (int x = 200; x < 400; ++x) wide.setPixelColor(x, y, Qt::blue);
        QVERIFY(wide.save(PictureBesideProgram()));
        auto about = winAbout();
        const auto shown = about->imgDonate()->Image();
        QVERIFY(shown);
        QCOMPARE(shown->Width(), 190);
        QCOMPARE(shown->Height(), 105);
        QCOMPARE(QtSide::Image(*shown).pixelColor(2, 2), QColor(Qt::red));
        QCOMPARE(QtSide::Image(*shown).pixelColor(187, 102), QColor(Qt::blue));
    }

    void aboutShowsHidesAndReturnsTheSameWindow()
    {
        auto about = winAbout();
        // Kept to check later that the same picture object is still shown.
        const auto picture = about->imgDonate()->Image();
        QVERIFY(main->HelpAbout_Action());
        QVERIFY(about->Visible());
        QCOMPARE(about->Title(), std::string("About"));
        QCOMPARE(about->Width(), 234);
        QCOMPARE(about->Height(), 398);
        QCOMPARE(about->lblProgramName()->Text(), ProgramName());
        const QStringList credits = Lines(about->lblCopywrite()->Text());
        QCOMPARE(credits.size(), 3);
        QVERIFY(credits[0].startsWith("Written by: "));
        QCOMPARE(credits[1], QString("Copywrite: May 2025"));

        // Button1 hides About but keeps it alive, so the next menu action shows the same window.
        ClickButton(about->Button1());
        QVERIFY(!about->Visible());
        QVERIFY(about->IsLive());
        QVERIFY(main->HelpAbout_Action());
        QCOMPARE(winAbout(), about);
        QCOMPARE(about->imgDonate()->Image(), picture);  // not opened or scaled again
    }

    void aboutOpensLicenceBesideItself()
    {
        auto about = winAbout();
        QVERIFY(main->HelpAbout_Action());
        ClickButton(about->btnLicense());
        auto licence = winLicense();
        QVERIFY(licence->Visible());
        // A second click returns the licence window already open.
        ClickButton(about->btnLicense());
        QCOMPARE(winLicense(), licence);
        QVERIFY(about->Visible());
        QVERIFY(main->Visible());
        QVERIFY(!QApplication::activeModalWidget());
        licence->Close();
    }

    // Neither window's layout asks for a title-bar button. Without
    // CustomizeWindowHint, Qt would ask the window manager for them all.
    void helpWindowsAskForABareTitleBar()
    {
        const auto about = winAbout();
        const auto licence = winLicense();
        // Both windows are checked through their common DesktopWindow base.
        for (const DesktopWindow* window : {static_cast<DesktopWindow*>(about.get()),
                                            static_cast<DesktopWindow*>(licence.get())}) {
            const Qt::WindowFlags flags = QtSide::Widget(*window)->windowFlags();
            QVERIFY(flags.testFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint));
            // No title-bar button is asked for, and the window is not frameless, so the title bar
            // itself stays.
            QVERIFY(!(flags & (Qt::WindowCloseButtonHint | Qt::WindowSystemMenuHint |
                               Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint |
                               Qt::WindowFullscreenButtonHint | Qt::FramelessWindowHint)));
        }
        licence->Close();
    }

    void closeRequestHidesAboutAndClosesTheLicence()
    {
        // What a window manager's close (Alt+F4) does, though neither window
        // has a close button.
        auto about = winAbout();
        QVERIFY(main->HelpAbout_Action());
        // Closing the Qt widget directly: About is only hidden and stays alive, while the licence
        // window below is destroyed.
        QtSide::Widget(*about)->close();
        QVERIFY(!about->Visible());
        QVERIFY(!QtSide::Widget(*about)->isVisible());
        QVERIFY(about->IsLive());
        QVERIFY(main->HelpAbout_Action());
        QCOMPARE(winAbout(), about);
        QVERIFY(QtSide::Widget(*about)->isVisible());

        auto licence = winLicense();
        QtSide::Widget(*licence)->close();
        QVERIFY(!licence->IsLive());
        QVERIFY(!QtSide::Widget(*licence)->isVisible());
        QVERIFY(winLicense() != licence);
        // Closes the licence window just built and hides About, so the next slot starts from
        // neither shown.
        winLicense()->Close();
        ClickButton(about->Button1());
    }

    void licenceOpensBesideTheShownAbout_data()
    {
        // How far About is moved right of where it opened, in the middle of
        // the screen: then the licence fits to its right only, or to its left
        // only.
        QTest::addColumn<int>("aboutMovedRight");
        QTest::addColumn<bool>("throughHelpMenu");
        QTest::newRow("room on the right, About's button") << 0 << false;
        QTest::newRow("room on the left, the Help menu") << 360 << true;
    }

    void licenceOpensBesideTheShownAbout()
    {
        QFETCH(int, aboutMovedRight);
        QFETCH(bool, throughHelpMenu);
        // Fails when the wider offscreen screen could not be set up.
        QVERIFY(kWideOffscreenScreen);
        auto about = winAbout();
        QVERIFY(main->HelpAbout_Action());
        QWidget* aboutWidget = QtSide::Widget(*about);
        const QRect screen = aboutWidget->screen()->availableGeometry();
        aboutWidget->move(aboutWidget->pos() + QPoint(aboutMovedRight, 0));
        // Recorded after the move, to check below that opening the licence does not move About.
        const QRect aboutFrame = aboutWidget->frameGeometry();

        if (throughHelpMenu) {
            QVERIFY(main->HelpLicenseAgreement_Action());
        } else {
            ClickButton(about->btnLicense());
        }
        const QRect licenceFrame = QtSide::Widget(*winLicense())->frameGeometry();
        QString frames;
        // The two frames, written out for the failure message.
        QDebug(&frames) << "licence" << licenceFrame << "About" << aboutFrame;
        QVERIFY2(!licenceFrame.intersects(aboutFrame), qPrintable(frames));
        QVERIFY(screen.contains(licenceFrame));
        QCOMPARE(aboutWidget->frameGeometry(), aboutFrame);
        winLicense()->Close();
        ClickButton(about->Button1());
    }

    void linksOpenOnThePress()
    {
        auto about = winAbout();
        urls.opened.clear();
        // A press alone opens an address; no release follows.
        QTest::mousePress(QtSide::Widget(*about->lblLink()), Qt::LeftButton);
        // Pressed three pixels inside the picture, so the press falls on it.
        QTest::mousePress(QtSide::Widget(*about->imgDonate()), Qt::LeftButton, {}, QPoint(3, 3));
        // One address for each press, in press order.
        QCOMPARE(urls.opened.size(), 2);
        QCOMPARE(urls.opened[0].toString(), QString("http://velmora.example"));
        QVERIFY(urls.opened[1].toString().startsWith(
            "https://www.paypal.com/donate/?hosted_button_id="));
    }
};

RAVELOCK_TEST_MAIN(HelpWindowsTest)
#include "test_help_windows.moc"
