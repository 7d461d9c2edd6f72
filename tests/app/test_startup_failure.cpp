// A failure while start-up builds the menu bar: the report shows, no window
// opens, and the process ends with a non-zero status.
#include <QtTest>

#include "app/MainMenuBar.h"
#include "app/Startup.h"
#include "framework/base/Exceptions.h"
#include "framework/runtime/Runtime.h"
#include "support/ModalDialogs.h"

namespace {

class MenuBarFailure : public RuntimeException {
public:
    using RuntimeException::RuntimeException;
};

}  // namespace

// Stands in for the program's menu bar accessor at link time.
std::shared_ptr<ravelock::MainMenuBar> MainMenuBar()
{
    throw MenuBarFailure("The menu bar could not be built");
}

class StartupFailureTest : public QObject {
    Q_OBJECT

private slots:
    void reportNoWindowAndNonZeroStatus()
    {
        int argc = 1;
        char name[] = "test_startup_failure";
        char* argv[] = {name, nullptr};
        RuntimeInit(argc, argv);
        bool windowSeen = false;
        QTimer watch;
        QObject::connect(&watch, &QTimer::timeout, [&] {
            for (auto* widget : QApplication::topLevelWidgets())
                if (widget->isVisible() && widget->objectName() != "MessageBox") windowSeen = true;
        });
        watch.start(5);
        const QStringList reports = AnswerMessageBoxes(Main);
        QCOMPARE(reports.size(), 1);
        QVERIFY(reports[0].contains("MenuBarFailure"));
        QVERIFY(reports[0].contains("The menu bar could not be built"));
        QVERIFY(!windowSeen);
        QVERIFY(RuntimeShutdown() != 0);
    }
};

QTEST_APPLESS_MAIN(StartupFailureTest)
#include "test_startup_failure.moc"
