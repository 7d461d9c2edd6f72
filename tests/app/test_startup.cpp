// The program's start-up as its entry point runs it, and its two ways to
// quit: closing the main window and File > Exit.
#include <QCheckBox>
#include <QMenuBar>
#include <QtTest>

#include "app/App.h"
#include "app/MainMenuBar.h"
#include "app/ProgramVersion.h"
#include "app/Startup.h"
#include "framework/base/Exceptions.h"
#include "framework/process/Shell.h"
#include "framework/runtime/Runtime.h"
#include "framework/runtime/System.h"
#include "framework/ui/DesktopMenuItem.h"
#include "framework/ui/DesktopTextField.h"
#include "framework/ui/private/QtSide.h"
#include "support/GitSandbox.h"
#include "support/ModalDialogs.h"
#include "support/NotedProcesses.h"
#include "support/ScopedSettings.h"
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

// A new repository with a change to commit, whose pre-commit hook runs
// command and then creates marker.
QString RepositoryWithHook(const GitSandbox& sandbox, const QByteArray& command,
                           const QString& marker)
{
    const QString folder = sandbox.createFolder("project", {{"notes.txt", "draft\n"}});
    if (RunGit(folder, {"init", "-q"}).exitCode != 0) qFatal("git init failed");
    const QString hook = folder + "/.git/hooks/pre-commit";
    WriteFile(hook, "#!/bin/sh\n" + command + "\ntouch '" + marker.toUtf8() + "'\n");
    QFile::setPermissions(hook, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return folder;
}

// Calls then as soon as condition holds, checking from the event loop, or
// after ten seconds without it; then learns whether it held.
void WhenTrue(const std::function<bool()>& condition, const std::function<void(bool)>& then,
              QDeadlineTimer deadline = QDeadlineTimer(10000))
{
    const bool held = condition();
    if (held || deadline.hasExpired()) {
        then(held);
        return;
    }
    QTimer::singleShot(10, [=] { WhenTrue(condition, then, deadline); });
}

// Updates the folder on the program's window and closes the window as soon
// as gitAtWork holds, then calls afterClose. closedWhileAtWork tells whether
// gitAtWork held at the close.
void CloseWhileUpdating(
    const QString& folder, const std::function<bool()>& gitAtWork, bool& closedWhileAtWork,
    const std::function<void()>& afterClose = [] {})
{
    auto window = winGitHub();
    window->repoPath = folder.toStdString();
    window->Control<DesktopTextField>("TextFieldCommit")->SetText("Work in progress");
    WhenTrue(gitAtWork, [&closedWhileAtWork, afterClose](bool atWork) {
        closedWhileAtWork = atWork;
        QtSide::Widget(*winGitHub())->close();
        afterClose();
    });
    QTest::mouseClick(QtSide::Widget(*window->ControlByName("btnUpdateRepo")), Qt::LeftButton);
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
        // The version is the build's, from CMakeLists.txt; the stage is final.
        namespace version = ravelock::version;
        QCOMPARE(versionNumbers, QList<qint64>({version::kMajor, version::kMinor, version::kBug,
                                                version::kNonRelease, 3}));
        QCOMPARE(versionTexts, QStringList({"Velmora Software", version::kFull, "Ravelock"}));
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
        const QString marker = sandbox.root() + "/hook-finished";
        // The hook goes on once the window has closed.
        const QString started = sandbox.root() + "/hook-started";
        const QString closed = sandbox.root() + "/window-closed";
        const QString folder = RepositoryWithHook(
            sandbox, "touch '" + started.toUtf8() + "'\n" + WaitForFileCommand(closed), marker);

        bool closedWhileHookRan = false;
        bool mainWindowAfterClose = true;
        const ProgramRun run = RunProgram(
            [&] {
                CloseWhileUpdating(
                    folder, [&] { return QFile::exists(started); }, closedWhileHookRan,
                    [&] { WriteFile(closed, {}); });
            },
            [&] {
                // The end of the operation repaints the closed window; it
                // must not bring up a new one.
                mainWindowAfterClose =
                    GetImplicitDesktopWindow(ravelock::winGitHub::kFullClassName) != nullptr;
            });
        QCOMPARE(run.reports, QStringList());
        QCOMPARE(run.status, 0);
        QVERIFY(closedWhileHookRan);
        QVERIFY(!mainWindowAfterClose);
        QVERIFY(QFile::exists(marker));
        QCOMPARE(CommitMessages(folder), QList<QByteArray>{"Work in progress\n"});
    }

    // A line that outlasts the time limit after the close is ended with
    // SIGTERM: Git removes its lock, and the program ends with 0.
    void closingWhileGitHangsEndsGitAfterTheLimit()
    {
        GitSandbox sandbox;
        const QString marker = sandbox.root() + "/hook-finished";
        const QString folder = RepositoryWithHook(sandbox, "true", marker);
        // A clean filter that hangs keeps "git add" waiting with the index
        // locked.
        QCOMPARE(RunGit(folder, {"config", "filter.hang.clean", "sleep 60; cat"}).exitCode, 0);
        WriteFile(folder + "/.gitattributes", "notes.txt filter=hang\n");
        const QString lock = folder + "/.git/index.lock";
        const ScopedTimeLimitAfterQuit limit(std::chrono::milliseconds(500));
        QElapsedTimer running;
        running.start();
        bool lockedWhileClosing = false;
        const ProgramRun run = RunProgram([&] {
            CloseWhileUpdating(
                folder, [&] { return QFile::exists(lock); }, lockedWhileClosing);
        });
        const qint64 ran = running.elapsed();
        QCOMPARE(run.reports, QStringList());
        QCOMPARE(run.status, 0);
        QVERIFY(lockedWhileClosing);
        QVERIFY2(ran < 20000, qPrintable(QString::number(ran)));
        // Git, told to end at the same moment as the interpreter, may take
        // a moment longer to remove its lock.
        QTRY_VERIFY_WITH_TIMEOUT(!QFile::exists(lock), 10000);
        QVERIFY(!QFile::exists(marker));
        QVERIFY(RunGit(folder, {"rev-parse", "-q", "--verify", "HEAD"}).exitCode != 0);
    }

    // What the line started and that ignores being told to end, here a hook
    // that hangs, is killed a few seconds later: nothing of the line
    // outlives the program. Git, told first, has removed its lock.
    void closingWhileAHookIgnoresTheEndKillsIt()
    {
        GitSandbox sandbox;
        const QString marker = sandbox.root() + "/hook-finished";
        const QString noted = sandbox.root() + "/pids";
        const QByteArray toNoted = " >> '" + noted.toUtf8() + "'\n";
        const QString folder = RepositoryWithHook(
            sandbox, "trap '' TERM\nsleep 600 & echo $!" + toNoted + "echo $$" + toNoted + "wait",
            marker);
        const ScopedTimeLimitAfterQuit limit(std::chrono::milliseconds(500));
        bool closedWhileHookRan = false;
        const ProgramRun run = RunProgram([&] {
            CloseWhileUpdating(
                folder, [&] { return NotedProcesses(noted).size() == 2; }, closedWhileHookRan);
        });
        QCOMPARE(run.reports, QStringList());
        QCOMPARE(run.status, 0);
        QVERIFY(closedWhileHookRan);
        // A killed process takes a moment to go.
        QTRY_COMPARE(StillRunning(NotedProcesses(noted)), QList<qint64>());
        QVERIFY(!QFile::exists(folder + "/.git/index.lock"));
        QVERIFY(!QFile::exists(marker));
    }

    // Closed while the line that reads the repository's state runs (a slow
    // Git), the update goes no further: it writes no sponsor file and
    // stages, commits, pulls and pushes nothing.
    void closingWhileTheStateIsReadStartsNothingMore()
    {
        GitSandbox sandbox;
        const QString remote = sandbox.createRemote("alice", "demo");
        const QString folder = sandbox.createFolder("project", {{"notes.txt", "draft\n"}});
        for (const QStringList& step : QList<QStringList>{{"init", "-q"},
                                                          {"add", "."},
                                                          {"commit", "-q", "-m", "first"},
                                                          {"remote", "add", "origin", remote},
                                                          {"push", "-q", "-u", "origin", "main"}}) {
            QCOMPARE(RunGit(folder, step).exitCode, 0);
        }
        WriteFile(folder + "/notes.txt", "changed\n");
        // The Git that reads the state goes on once the window has closed.
        const QString started = sandbox.root() + "/state-started";
        const QString closed = sandbox.root() + "/window-closed";
        const QString slowGit = sandbox.root() + "/slow/git";
        QVERIFY(QDir().mkpath(sandbox.root() + "/slow"));
        WriteFile(slowGit,
                  "#!/bin/sh\nif [ \"$1\" = rev-parse ]; then\ntouch '" + started.toUtf8() + "'\n" +
                      WaitForFileCommand(closed) + "\nfi\nexec '" +
                      QByteArray::fromStdString(System::FindProgram("git")) + "' \"$@\"\n");
        QFile::setPermissions(slowGit, QFile::permissions(slowGit) | QFile::ExeOwner);
        const ScopedVariable path("PATH", (sandbox.root() + "/slow:").toUtf8() + qgetenv("PATH"));
        const QByteArray before = GitOutput(remote, {"for-each-ref"}) +
                                  GitOutput(folder, {"for-each-ref"}) +
                                  GitOutput(folder, {"ls-files", "--stage"});

        bool closedWhileStateRead = false;
        const ProgramRun run = RunProgram([&] {
            qobject_cast<QCheckBox*>(QtSide::Widget(*winGitHub()->ControlByName("ckbAddSponsor")))
                ->setChecked(true);
            CloseWhileUpdating(
                folder, [&] { return QFile::exists(started); }, closedWhileStateRead,
                [&] { WriteFile(closed, {}); });
        });
        QCOMPARE(run.reports, QStringList());
        QCOMPARE(run.status, 0);
        QVERIFY(closedWhileStateRead);
        QCOMPARE(GitOutput(remote, {"for-each-ref"}) + GitOutput(folder, {"for-each-ref"}) +
                     GitOutput(folder, {"ls-files", "--stage"}),
                 before);
        QCOMPARE(FolderEntries(folder), QStringList({".git", "notes.txt"}));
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
