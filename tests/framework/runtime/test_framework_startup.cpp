// Start-up and shutdown of the run time: the exit status, and the report of
// an exception raised before the event loop runs.
#include <QtTest>

#include <functional>

#include "framework/base/Exceptions.h"
#include "framework/runtime/DesktopApplication.h"
#include "framework/runtime/Runtime.h"
#include "support/ModalDialogs.h"
#include "support/TestWindow.h"

namespace {

// What late start-up does in the present row.
std::function<void()> lateStartup;
std::weak_ptr<TestWindow> openedWindow;

void OpenWindow()
{
    auto window = std::make_shared<TestWindow>();
    window->Construct();
    openedWindow = window;
}

}  // namespace

class FrameworkStartupTest : public QObject {
    Q_OBJECT

private slots:
    void runEndsWithTheExitStatus_data()
    {
        QTest::addColumn<int>("scenario");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("report");
        QTest::newRow("quit from the event loop") << 0 << 4 << "";
        QTest::newRow("quit before the event loop") << 1 << 3 << "";
        QTest::newRow("exception in late start-up") << 2 << 1 << "IOException";
    }

    void runEndsWithTheExitStatus()
    {
        QFETCH(int, scenario);
        QFETCH(int, status);
        QFETCH(QString, report);
        const std::function<void()> scenarios[] = {
            [] {
                OpenWindow();
                QTimer::singleShot(0, [] { GetAppObject()->Quit(4); });
            },
            [] { GetAppObject()->Quit(3); },
            [] {
                OpenWindow();
                throw IOException("The disk is full");
            },
        };
        lateStartup = scenarios[scenario];

        int argc = 1;
        char name[] = "test_framework_startup";
        char* argv[] = {name, nullptr};
        RuntimeInit(argc, argv);
        RuntimeSetExceptionCallback(CallFunctionWithExceptionHandling);
        // The run time holds it and deletes it as it shuts down.
        new DesktopApplication;
        const QStringList reports = AnswerMessageBoxes([] {
            RunFrameworkInitialization([] { lateStartup(); });
            RuntimeRun();
        });
        QCOMPARE(RuntimeShutdown(), status);
        QCOMPARE(reports.size(), report.isEmpty() ? 0 : 1);
        if (!report.isEmpty()) QVERIFY(reports.front().contains(report));
        // No window outlives the run.
        QVERIFY(openedWindow.expired());
    }
};

QTEST_APPLESS_MAIN(FrameworkStartupTest)
#include "test_framework_startup.moc"
