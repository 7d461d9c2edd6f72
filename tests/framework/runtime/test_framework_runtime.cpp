// The run time while the program runs: the report of exceptions that escape
// handlers, the modal dialogs, and waiting for events.
#include <QtTest>

#include <QScreen>

#include "framework/base/Exceptions.h"
#include "framework/files/FolderItem.h"
#include "framework/loop/private/LoopState.h"
#include "framework/runtime/DesktopApplication.h"
#include "framework/runtime/Runtime.h"
#include "framework/ui/DesktopBevelButton.h"
#include "framework/ui/MessageBox.h"
#include "framework/ui/SelectFolderDialog.h"
#include "framework/ui/private/QtSide.h"
#include "support/ModalDialogs.h"
#include "support/TestWindow.h"

#include <unistd.h>
#include <atomic>
#include <thread>

namespace {

// Whether the thread of this process sleeps in the system, waiting for
// something to happen ("S" in its status).
bool IsAsleep(pid_t thread)
{
    // On Linux each thread of the process has its own stat file under /proc/self/task, named by
    // its thread id.
    QFile status(QString("/proc/self/task/%1/stat").arg(thread));
    if (!status.open(QIODevice::ReadOnly)) return false;
    const QByteArray line = status.readAll();
    // The state follows the name, which is in parentheses.
    const auto nameEnd = line.lastIndexOf(')');
    // For a line such as "1234 (my (odd) name) S ...", the last ')' ends the name even when the
    // name itself holds parentheses; two bytes on from it, past ')' and the space, is the state
    // letter. An unreadable file counts as awake.
    return nameEnd >= 0 && line.mid(nameEnd + 2, 1) == "S";
}

}  // namespace

class FrameworkRuntimeTest : public QObject {
    Q_OBJECT

private slots:
    // What handlers raise is reported as the run time's start-up has it
    // reported, without the rest of that start-up.
    void initTestCase() { ResetProgramCalls(UnhandledException); }

    // Both presses throw; each throw gives one report, and the window stays live, so the second
    // click still reaches the handler.
    void exceptionFromHandlerIsReportedAndTheProgramCarriesOn()
    {
        auto window = std::make_shared<TestWindow>();
        std::shared_ptr<DesktopBevelButton> button;
        // This runs inside Construct, so button is set only once Construct has returned.
        window->createControls = [&](TestWindow& w) {
            button = AddTestControl<DesktopBevelButton>(
                w, "btnFail", {{"Width", std::int64_t{80}}, {"Height", std::int64_t{30}}});
        };
        window->Construct();
        int presses = 0;
        button->Pressed = [&](DesktopBevelButton&) {
            ++presses;
            throw IOException("Permission denied");
        };

        const auto click = [&] { QTest::mouseClick(QtSide::Widget(*button), Qt::LeftButton); };
        // reports holds one text for each message box shown while the two clicks ran.
        const QStringList reports = AnswerMessageBoxes([&] {
            click();
            click();
        });
        QCOMPARE(presses, 2);
        QCOMPARE(reports.size(), 2);
        QVERIFY2(reports.front().contains("IOException"), qPrintable(reports.front()));
        QVERIFY(reports.front().contains("Permission denied"));
        QVERIFY(window->IsLive());
        window->Close();
    }

    void messageBoxFitsTheScreen_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("compact");
        QTest::newRow("short") << "Please select a directory first." << true;
        // About 75,000 characters over 5,000 lines, where the next row is 8,000 characters on a
        // single line and the last row about 880,000 characters.
        QTest::newRow("many lines") << QString("Git says: line\n").repeated(5000) << false;
        QTest::newRow("one long line") << QString("word ").repeated(1600) << false;
        QTest::newRow("nearly a megabyte")
            << QString("remote: Counting objects: 100% (5/5), done.\n").repeated(20000) << false;
    }

    void messageBoxFitsTheScreen()
    {
        QFETCH(QString, text);
        QFETCH(bool, compact);
        const QSize screen = QGuiApplication::primaryScreen()->availableGeometry().size();
        const ModalAnswers answered = AnswerModalDialogs([&] { MessageBox(text.toStdString()); });
        // The box must show the whole text, not a cut one, even for the longest row.
        QCOMPARE(answered.messages, QStringList(text));
        const QSize shown = answered.messageSizes.front();
        // Every row stays within 80% of the available screen in each direction; short text must
        // also stay under half the width and a quarter of the height.
        QVERIFY(shown.width() <= screen.width() * 0.8);
        QVERIFY(shown.height() <= screen.height() * 0.8);
        if (compact) {
            QVERIFY(shown.width() < screen.width() / 2);
            QVERIFY(shown.height() < screen.height() / 4);
        }
    }

    void folderDialogGivesTheChosenFolderOrNothing()
    {
        QTemporaryDir root;
        const QString folder = QDir(root.path()).filePath("my project");
        QVERIFY(QDir().mkpath(folder));
        SelectFolderDialog dialog;
        dialog.Title = "Select a Git Repository";

        std::shared_ptr<FolderItem> chosen;
        // With a folder given, the folder dialog is answered with that native path; the call below
        // gives none, and the dialog must then return null.
        const ModalAnswers answered = AnswerModalDialogs([&] { chosen = dialog.ShowModal(); },
                                                         QDir::toNativeSeparators(folder));
        QCOMPARE(answered.folderDialogTitles, QStringList({"Select a Git Repository"}));
        QVERIFY(chosen);
        QCOMPARE(QString::fromStdString(chosen->NativePath()), QDir::toNativeSeparators(folder));

        AnswerModalDialogs([&] { chosen = dialog.ShowModal(); });
        QCOMPARE(chosen, nullptr);
    }

    // With nothing to do, DoEvents(-1) sleeps in the system until an event
    // comes: another thread posts one only once it has seen the loop asleep.
    void doEventsWaitsForTheNextEvent()
    {
        DesktopApplication app;
        // Pending start-up events are handled first, so the loop below starts with nothing queued
        // and has to wait.
        QCoreApplication::processEvents();
        // The waker reads the stat of this thread, the one that runs the loop, not its own.
        const pid_t loopThread = ::gettid();
        std::atomic<bool> looping = false;
        bool seenAsleep = false;
        bool fired = false;
        std::thread waker([&] {
            const QDeadlineTimer deadline(10000);
            // Sleep counts only once looping is set, so a sleep before DoEvents starts is not
            // taken for the loop's wait. After 10 seconds the event is posted anyway, and the test
            // then fails on seenAsleep instead of hanging.
            while (!(looping && (seenAsleep = IsAsleep(loopThread))) && !deadline.hasExpired()) {
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
            // Posted as queued to qApp, the lambda runs on the loop thread inside DoEvents, and
            // setting fired ends the loop.
            QMetaObject::invokeMethod(
                qApp, [&] { fired = true; }, Qt::QueuedConnection);
        });
        looping = true;
        while (!fired) app.DoEvents(-1);
        waker.join();
        QVERIFY(seenAsleep);
    }
};

QTEST_MAIN(FrameworkRuntimeTest)
#include "test_framework_runtime.moc"
