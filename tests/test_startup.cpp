// The program's start-up as its entry point runs it, and its two ways to
// quit: closing the main window and File > Exit.
#include <QMenuBar>
#include <QtTest>

#include "app/App.h"
#include "app/MainMenuBar.h"
#include "app/Startup.h"
#include "framework/DesktopMenuItem.h"
#include "framework/DesktopTextField.h"
#include "framework/Runtime.h"
#include "framework/Shell.h"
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

// Runs the program from its entry point; whileRunning runs once the event
// loop has started, afterLoop once start-up has returned, before shutdown.
// Returns the exit status.
int RunProgram(
    const std::function<void()>& whileRunning, const std::function<void()>& afterLoop = [] {})
{
    int argc = 1;
    char name[] = "test_startup";
    char* argv[] = {name, nullptr};
    RuntimeInit(argc, argv);
    QTimer::singleShot(0, whileRunning);
    const QStringList reports = AnswerMessageBoxes(Main);
    afterLoop();
    if (!reports.isEmpty()) qWarning() << "unexpected report" << reports;
    return reports.isEmpty() ? RuntimeShutdown() : -1;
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

// Updates the folder on the program's window and closes the window while
// Git runs.
void CloseWhileUpdating(const QString& folder)
{
    auto window = winGitHub();
    window->repoPath = folder.toStdString();
    window->Control<DesktopTextField>("TextFieldCommit")->SetText("Work in progress");
    QTimer::singleShot(300, [] { QtSide::Widget(*winGitHub())->close(); });
    QTest::mouseClick(QtSide::Widget(*window->ControlByName("btnUpdateRepo")), Qt::LeftButton);
}

}  // namespace

class StartupTest : public QObject {
    Q_OBJECT

private slots:
    void startsWithItsVersionDataAndQuitsWithZeroOnFileExit()
    {
        bool checked = false;
        const int status = RunProgram([&] {
            auto& app = App();
            QCOMPARE(app.MajorVersion, 1);
            QCOMPARE(app.MinorVersion, 3);
            QCOMPARE(app.BugVersion, 0);
            QCOMPARE(app.NonReleaseVersion, 0);
            QCOMPARE(app.StageCode, 3);
            QCOMPARE(app.LongVersion, std::string("Velmora Software"));
            QCOMPARE(app.ShortVersion, std::string("1.3.0.0"));
            QCOMPARE(app.PackageInfo, std::string("Ravelock"));
            QCOMPARE(app.MenuBar(), std::static_pointer_cast<DesktopMenuBar>(MainMenuBar()));
            auto window = winGitHub();
            QVERIFY(window->Visible());
            QCOMPARE(window->MenuBar(), app.MenuBar());
            checked = true;
            MenuAction(QtSide::Widget(*window), "&File", "E&xit")->trigger();
        });
        QVERIFY(checked);
        QCOMPARE(status, 0);
        // The application object goes with the run time that held it.
        QCOMPARE(GetAppObject(), nullptr);
    }

    void closingTheMainWindowQuitsWithZeroWhileAboutIsOpen()
    {
        const int status = RunProgram([] {
            QVERIFY(winGitHub()->HelpAbout_Action());
            QVERIFY(winAbout()->Visible());
            QtSide::Widget(*winGitHub())->close();
        });
        QCOMPARE(status, 0);
    }

    void closingWhileGitRunsLetsGitFinish()
    {
        GitSandbox sandbox;
        const QString marker = sandbox.root() + "/hook-finished";
        const QString folder = RepositoryWithHook(sandbox, "sleep 1", marker);

        bool mainWindowAfterClose = true;
        const int status = RunProgram(
            [&] { CloseWhileUpdating(folder); },
            [&] {
                // The end of the operation repaints the closed window; it
                // must not bring up a new one.
                mainWindowAfterClose =
                    GetImplicitDesktopWindow(ravelock::winGitHub::kFullClassName) != nullptr;
            });
        QCOMPARE(status, 0);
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
        Shell::SetTimeLimitAfterQuit(std::chrono::milliseconds(500));
        QElapsedTimer running;
        running.start();
        bool lockedWhileClosing = false;
        const int status = RunProgram([&] {
            QTimer::singleShot(250, [&] { lockedWhileClosing = QFile::exists(lock); });
            CloseWhileUpdating(folder);
        });
        const qint64 ran = running.elapsed();
        Shell::SetTimeLimitAfterQuit(std::chrono::minutes(2));
        QCOMPARE(status, 0);
        QVERIFY(lockedWhileClosing);
        QVERIFY2(ran < 20000, qPrintable(QString::number(ran)));
        // Git, told to end at the same moment as the interpreter, may take
        // a moment longer to remove its lock.
        QTRY_VERIFY_WITH_TIMEOUT(!QFile::exists(lock), 10000);
        QVERIFY(!QFile::exists(marker));
        QCOMPARE(CommitMessages(folder), QList<QByteArray>{});
    }

    void theMenuBarIsBuiltOnceWithItsFourteenEntries()
    {
        const auto bar = MainMenuBar();
        QCOMPARE(MainMenuBar(), bar);
        struct Entry {
            const char* menu;
            const char* name;
            const char* text;
            std::optional<std::string> shortcut;
        };
        const Entry entries[] = {
            {nullptr, "FileMenu", "&File", ""},
            {"FileMenu", "FileQuit", "E&xit", ""},
            {nullptr, "EditMenu", "&Edit", ""},
            {"EditMenu", "EditUndo", "&Undo", "Ctrl+Z"},
            {"EditMenu", "EditSeparator1", "-", std::nullopt},
            {"EditMenu", "EditCut", "Cu&t", "Ctrl+X"},
            {"EditMenu", "EditCopy", "&Copy", "Ctrl+C"},
            {"EditMenu", "EditPaste", "&Paste", "Ctrl+V"},
            {"EditMenu", "EditClear", "&Delete", ""},
            {"EditMenu", "EditSeparator2", "-", std::nullopt},
            {"EditMenu", "EditSelectAll", "Select &All", "Ctrl+A"},
            {nullptr, "HelpMenu", "&Help", ""},
            {"HelpMenu", "HelpAbout", "About", ""},
            {"HelpMenu", "HelpLicenseAgreement", "License Agreement", ""},
        };
        std::vector<std::shared_ptr<DesktopMenuItem>> built;
        for (const auto& menu : bar->Menus()) {
            built.push_back(menu);
            for (const auto& item : menu->Items()) built.push_back(item);
        }
        QCOMPARE(built.size(), std::size(entries));
        for (std::size_t i = 0; i < built.size(); ++i) {
            const auto& item = *built[i];
            QCOMPARE(item.Name, std::string(entries[i].name));
            QCOMPARE(item.Text, std::string(entries[i].text));
            QCOMPARE(item.Shortcut, entries[i].shortcut);
            QVERIFY(item.AutoEnabled);
            QVERIFY(item.Visible);
            if (entries[i].menu) QCOMPARE(bar->Child(entries[i].menu)->Child(item.Name), built[i]);
        }
        QVERIFY(std::dynamic_pointer_cast<DesktopQuitMenuItem>(built[1]));
    }
};

QTEST_APPLESS_MAIN(StartupTest)
#include "test_startup.moc"
