// The program's start-up as its entry point runs it, and its two ways to
// quit: closing the main window and File > Exit.
#include <QMenuBar>
#include <QtTest>

#include "app/App.h"
#include "app/MainMenuBar.h"
#include "app/Startup.h"
#include "framework/DesktopMenuItem.h"
#include "framework/DesktopTextField.h"
#include "framework/Exceptions.h"
#include "framework/Runtime.h"
#include "framework/private/QtSide.h"
#include "support/GitSandbox.h"
#include "support/ModalDialogs.h"
#include "windows/about/winAbout.h"
#include "windows/repository/winGitHub.h"

namespace {

QAction* MenuAction(QWidget* window, const QString& menu, const QString& item)
{
    for (auto* title : window->findChild<QMenuBar*>()->actions())
        if (title->text() == menu)
            for (auto* action : title->menu()->actions())
                if (action->text() == item) return action;
    return nullptr;
}

struct ProgramRun {
    int status = -1;
    // The message boxes it showed: reports of unhandled exceptions.
    QStringList reports;
};

// Runs the program from its entry point; whileRunning runs once the event
// loop has started and must end the program, afterLoop once start-up has
// returned, before shutdown.
ProgramRun RunProgram(
    const std::function<void()>& whileRunning, const std::function<void()>& afterLoop = [] {})
{
    int argc = 1;
    char name[] = "test_startup";
    char* argv[] = {name, nullptr};
    RuntimeInit(argc, argv);
    QTimer::singleShot(0, whileRunning);
    ProgramRun run;
    run.reports = AnswerMessageBoxes(Main);
    afterLoop();
    run.status = RuntimeShutdown();
    return run;
}

}  // namespace

class StartupTest : public QObject {
    Q_OBJECT

private slots:
    void startsWithItsVersionDataAndQuitsWithZeroOnFileExit()
    {
        // Copied while the program runs, compared once it has ended.
        QList<qint64> versionNumbers;
        QStringList versionTexts;
        std::shared_ptr<DesktopMenuBar> appMenuBar, windowMenuBar;
        bool windowShown = false;
        const ProgramRun run = RunProgram([&] {
            const auto& app = App();
            versionNumbers = {app.MajorVersion, app.MinorVersion, app.BugVersion,
                              app.NonReleaseVersion, app.StageCode};
            versionTexts = {QString::fromStdString(app.LongVersion),
                            QString::fromStdString(app.ShortVersion),
                            QString::fromStdString(app.PackageInfo)};
            appMenuBar = app.MenuBar();
            auto window = winGitHub();
            windowShown = window->Visible();
            windowMenuBar = window->MenuBar();
            QAction* exit = MenuAction(QtSide::Widget(*window), "&File", "E&xit");
            exit ? exit->trigger() : App().Quit(-1);
        });
        QCOMPARE(run.reports, QStringList());
        QCOMPARE(run.status, 0);
        QCOMPARE(versionNumbers, QList<qint64>({1, 3, 0, 0, 3}));
        QCOMPARE(versionTexts, QStringList({"Velmora Software", "1.3.0.0", "Ravelock"}));
        QCOMPARE(appMenuBar, std::static_pointer_cast<DesktopMenuBar>(MainMenuBar()));
        QVERIFY(windowShown);
        QCOMPARE(windowMenuBar, appMenuBar);
        // The application object goes with the run time that held it.
        QCOMPARE(GetAppObject(), nullptr);
    }

    void closingTheMainWindowQuitsWithZeroWhileAboutIsOpen()
    {
        bool aboutHandled = false, aboutShown = false;
        const ProgramRun run = RunProgram([&] {
            aboutHandled = winGitHub()->HelpAbout_Action();
            aboutShown = winAbout()->Visible();
            QtSide::Widget(*winGitHub())->close();
        });
        QCOMPARE(run.reports, QStringList());
        QCOMPARE(run.status, 0);
        QVERIFY(aboutHandled);
        QVERIFY(aboutShown);
    }

    void closingWhileGitRunsLetsGitFinish()
    {
        GitSandbox sandbox;
        const QString folder = sandbox.createFolder("project", {{"notes.txt", "draft\n"}});
        QCOMPARE(RunGit(folder, {"init", "-q"}).exitCode, 0);
        const QString marker = sandbox.root() + "/hook-finished";
        WriteFile(folder + "/.git/hooks/pre-commit",
                  "#!/bin/sh\nsleep 1\ntouch '" + marker.toUtf8() + "'\n");
        QFile::setPermissions(folder + "/.git/hooks/pre-commit",
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

        bool mainWindowAfterClose = true;
        const ProgramRun run = RunProgram(
            [&] {
                auto window = winGitHub();
                window->repoPath = folder.toStdString();
                window->Control<DesktopTextField>("TextFieldCommit")->SetText("Work in progress");
                QTimer::singleShot(300, [] { QtSide::Widget(*winGitHub())->close(); });
                QTest::mouseClick(QtSide::Widget(*window->ControlByName("btnUpdateRepo")),
                                  Qt::LeftButton);
            },
            [&] {
                // The end of the operation repaints the closed window; it
                // must not bring up a new one.
                mainWindowAfterClose =
                    GetImplicitDesktopWindow(ravelock::winGitHub::kFullClassName) != nullptr;
            });
        QCOMPARE(run.reports, QStringList());
        QCOMPARE(run.status, 0);
        QVERIFY(!mainWindowAfterClose);
        QVERIFY(QFile::exists(marker));
        QCOMPARE(CommitMessages(folder), QList<QByteArray>{"Work in progress\n"});
    }

    void theMenuBarIsBuiltOnce() { QCOMPARE(MainMenuBar(), MainMenuBar()); }

    void aSecondApplicationObjectIsRefused()
    {
        int argc = 1;
        char name[] = "test_startup";
        char* argv[] = {name, nullptr};
        RuntimeInit(argc, argv);
        NewAppInstance();
        ravelock::App* first = &App();
        QVERIFY_THROWS_EXCEPTION(RuntimeException, NewAppInstance());
        QCOMPARE(&App(), first);
        RuntimeShutdown();
        QCOMPARE(GetAppObject(), nullptr);
    }
};

QTEST_APPLESS_MAIN(StartupTest)
#include "test_startup.moc"
