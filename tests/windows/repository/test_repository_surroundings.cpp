// The two operations on machines and repositories as users set them up:
// Git's own settings and warnings, Git's environment variables, operations
// under way, branches of the user's, and programs planted in the folder.
#include <QDir>
#include <QtTest>

#include "framework/runtime/System.h"
#include "support/ProgramTest.h"
#include "support/RepositoryTest.h"
#include "support/ScopedSettings.h"

namespace {

constexpr char kSponsorLink[] = "https://sponsor.example/alice";

// What a repository holds: every ref and what it points at, and the index.
QByteArray Snapshot(const QString& repository)
{
    return GitOutput(repository, {"for-each-ref"}) +
           RunGit(repository, {"ls-files", "--stage"}).output;
}

}  // namespace

class RepositorySurroundingsTest : public RepositoryTest {
    Q_OBJECT

    ClickResult press(const QString& button, const QString& folder)
    {
        window->chooseFolder(folder);
        fillFields();
        window->setSponsor(true, kSponsorLink);
        return window->click(button.toUtf8().constData());
    }

private slots:
    // Git's warnings go to standard error, which the state is never read
    // from: with any of these settings an update goes through.
    void warningsOfGitAreNotTheState_data()
    {
        QTest::addColumn<QStringList>("setting");
        QTest::addColumn<QByteArray>("change");
        // Git for Windows' installer sets core.autocrlf; a file with LF line
        // ends then draws a warning from every command that reads it.
        QTest::newRow("core.autocrlf=true, LF line ends")
            << QStringList{"core.autocrlf", "true"} << QByteArray("one\ntwo\n");
        QTest::newRow("deprecated core.fsyncObjectFiles")
            << QStringList{"core.fsyncObjectFiles", "true"} << QByteArray("changed\n");
    }
    void warningsOfGitAreNotTheState()
    {
        QFETCH(QStringList, setting);
        QFETCH(QByteArray, change);
        const QString folder = publishedFolder();
        QVERIFY(!folder.isEmpty());
        QCOMPARE(RunGit(folder, {"config", setting[0], setting[1]}).exitCode, 0);
        WriteFile(folder + "/hello.txt", change);
        // Git warns about the setting as it reads the state.
        QVERIFY(!RunGit(folder, {"diff", "--name-only"}).errors.isEmpty());

        const ClickResult result = press("btnUpdateRepo", folder);
        QVERIFY2(result.showedOne("Git update completed: "), qPrintable(result.shown()));
        QCOMPARE(CommitMessages(sandbox->remotePath("alice", "demo")).value(0),
                 QByteArray("Change\n"));
    }

    // Started from a terminal or a Git hook, the program may inherit
    // variables that name another repository; the lines never follow them.
    void gitVariablesOfTheSurroundingsAreIgnored_data()
    {
        QTest::addColumn<QString>("button");
        QTest::newRow("update") << "btnUpdateRepo";
        QTest::newRow("new repository") << "btnCreateRepo";
    }
    void gitVariablesOfTheSurroundingsAreIgnored()
    {
        QFETCH(QString, button);
        const QString other = sandbox->createFolder("other", {{"theirs.txt", "theirs\n"}});
        QCOMPARE(RunGit(other, {"init", "--quiet"}).exitCode, 0);
        QCOMPARE(RunGit(other, {"add", "."}).exitCode, 0);
        QCOMPARE(RunGit(other, {"commit", "--quiet", "-m", "theirs"}).exitCode, 0);
        const QByteArray before = Snapshot(other);
        QString folder;
        if (button == "btnUpdateRepo") {
            folder = publishedFolder();
            WriteFile(folder + "/hello.txt", "mine\n");
        } else {
            sandbox->createRemote("alice", "demo");
            folder = sandbox->createFolder("project", {{"hello.txt", "mine\n"}});
        }
        QVERIFY(!folder.isEmpty());
        ClickResult result;
        {
            const ScopedVariable gitDir("GIT_DIR", (other + "/.git").toUtf8());
            const ScopedVariable workTree("GIT_WORK_TREE", other.toUtf8());
            const ScopedVariable index("GIT_INDEX_FILE", (other + "/.git/index").toUtf8());
            result = press(button, folder);
        }
        QVERIFY2(result.messages.size() == 1 && result.messages[0].contains("main -> main"),
                 qPrintable(result.shown()));
        QCOMPARE(Snapshot(other), before);
        const QString remote = sandbox->remotePath("alice", "demo");
        QCOMPARE(GitOutput(remote, {"show", "main:hello.txt"}), QByteArray("mine\n"));
        QVERIFY(TrackedFiles(remote).contains(".GitHub/FUNDING.yml"));
    }

    // core.worktree names another folder: Git would publish that folder's
    // files, not the chosen folder's.
    void aWorkTreeElsewhereIsRefused_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("message");
        QTest::newRow("update") << "btnUpdateRepo"
                                << "The chosen folder is not the top folder of a Git repository.";
        QTest::newRow("new repository")
            << "btnCreateRepo"
            << "The chosen folder's .git belongs to a repository whose files are in another "
               "folder.";
    }
    void aWorkTreeElsewhereIsRefused()
    {
        QFETCH(QString, button);
        QFETCH(QString, message);
        const QString folder = publishedFolder();
        QVERIFY(!folder.isEmpty());
        const QString elsewhere = sandbox->createFolder("elsewhere", {{"outside.txt", "out\n"}});
        QCOMPARE(RunGit(folder, {"config", "core.worktree", elsewhere}).exitCode, 0);
        WriteFile(folder + "/hello.txt", "mine\n");
        const QString remote = sandbox->remotePath("alice", "demo");
        const QByteArray before = Snapshot(remote) + Snapshot(folder + "/.git");

        const ClickResult result = press(button, folder);
        QVERIFY2(result.showedOne(message), qPrintable(result.shown()));
        QCOMPARE(Snapshot(remote) + Snapshot(folder + "/.git"), before);
        QCOMPARE(FolderEntries(folder), QStringList({".git", "hello.txt"}));
        QCOMPARE(FolderEntries(elsewhere), QStringList{"outside.txt"});
    }

    // Git waits for the user to finish one of these; a commit now would mix
    // the user's work into it.
    void operationsUnderWayAreRefused_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("operation");
        QTest::addColumn<QString>("named");
        const QList<QPair<QString, QString>> operations = {{"rebase", "a rebase"},
                                                           {"cherry-pick", "a cherry-pick"},
                                                           {"revert", "a revert"},
                                                           {"am", "an am"},
                                                           {"bisect", "a bisect"}};
        for (const auto& [operation, named] : operations) {
            QTest::addRow("update, %s", qPrintable(operation))
                << "btnUpdateRepo" << operation << named;
            QTest::addRow("new repository, %s", qPrintable(operation))
                << "btnCreateRepo" << operation << named;
        }
    }
    void operationsUnderWayAreRefused()
    {
        QFETCH(QString, button);
        QFETCH(QString, operation);
        QFETCH(QString, named);
        const QString folder = publishedFolder();
        QVERIFY(!folder.isEmpty());
        // A side branch whose commit changes hello.txt as main's next one
        // does, so that applying either on the other stops at a conflict, as
        // does reverting the first commit, which made the file.
        QCOMPARE(RunGit(folder, {"switch", "--quiet", "-c", "side"}).exitCode, 0);
        WriteFile(folder + "/hello.txt", "side\n");
        QCOMPARE(RunGit(folder, {"commit", "--quiet", "-am", "side"}).exitCode, 0);
        QCOMPARE(RunGit(folder, {"switch", "--quiet", "main"}).exitCode, 0);
        WriteFile(folder + "/hello.txt", "main\n");
        QCOMPARE(RunGit(folder, {"commit", "--quiet", "-am", "main"}).exitCode, 0);
        const QString patch = sandbox->root() + "/side.patch";
        WriteFile(patch, GitOutput(folder, {"format-patch", "--stdout", "-1", "side"}));
        const QMap<QString, QStringList> start = {{"rebase", {"rebase", "side"}},
                                                  {"cherry-pick", {"cherry-pick", "side"}},
                                                  {"revert", {"revert", "--no-edit", "HEAD~1"}},
                                                  {"am", {"am", patch}},
                                                  {"bisect", {"bisect", "start"}}};
        RunGit(folder, start[operation]);
        // What the user resolved so far is staged: no conflict is left
        // unresolved, only the operation itself.
        WriteFile(folder + "/hello.txt", "resolved\n");
        QCOMPARE(RunGit(folder, {"add", "hello.txt"}).exitCode, 0);
        const QByteArray before = Snapshot(folder + "/.git");

        const ClickResult result = press(button, folder);
        QVERIFY2(result.showedOne("The repository is in the middle of " + named),
                 qPrintable(result.shown()));
        QCOMPARE(Snapshot(folder + "/.git"), before);
        QVERIFY(!QFile::exists(folder + "/.GitHub"));
    }

    // "git branch -M main" would move an existing main onto the current
    // branch; a repository with no main is published from its branch.
    void newRepositoryKeepsAnExistingMain()
    {
        const QString folder = publishedFolder();
        QVERIFY(!folder.isEmpty());
        QCOMPARE(RunGit(folder, {"switch", "--quiet", "-c", "feature"}).exitCode, 0);
        WriteFile(folder + "/feature.txt", "feature\n");
        QCOMPARE(RunGit(folder, {"add", "."}).exitCode, 0);
        QCOMPARE(RunGit(folder, {"commit", "--quiet", "-m", "feature"}).exitCode, 0);
        const QByteArray before = Snapshot(folder + "/.git");

        const ClickResult refused = press("btnCreateRepo", folder);
        QVERIFY2(refused.showedOne("The repository has a branch main, but it is on branch "
                                   "\"feature\""),
                 qPrintable(refused.shown()));
        QCOMPARE(Snapshot(folder + "/.git"), before);
        QVERIFY(!QFile::exists(folder + "/README.md"));

        QCOMPARE(RunGit(folder, {"branch", "-D", "main"}).exitCode, 0);
        const ClickResult published = press("btnCreateRepo", folder);
        QVERIFY2(published.showedOne("Git says:") && published.messages[0].contains("main -> main"),
                 qPrintable(published.shown()));
        QCOMPARE(GitOutput(folder, {"branch", "--show-current"}), QByteArray("main\n"));
        QVERIFY(TrackedFiles(sandbox->remotePath("alice", "demo")).contains("feature.txt"));
    }

    // A repository with no main is published from its branch, whatever its
    // name; a branch below main, such as main/feature, is no main.
    void newRepositoryPublishesTheCurrentBranch_data()
    {
        QTest::addColumn<QString>("branch");
        QTest::newRow("master") << "master";
        QTest::newRow("main/feature") << "main/feature";
    }
    void newRepositoryPublishesTheCurrentBranch()
    {
        QFETCH(QString, branch);
        const QString remote = sandbox->createRemote("alice", "demo");
        const QString folder = sandbox->createFolder("project", {{"hello.txt", "hello\n"}});
        QCOMPARE(RunGit(folder, {"init", "--quiet", "-b", branch}).exitCode, 0);
        QCOMPARE(RunGit(folder, {"add", "."}).exitCode, 0);
        QCOMPARE(RunGit(folder, {"commit", "--quiet", "-m", "mine"}).exitCode, 0);

        const ClickResult result = press("btnCreateRepo", folder);
        QVERIFY2(result.showedOne("Git says:") && result.messages[0].contains("main -> main"),
                 qPrintable(result.shown()));
        QCOMPARE(GitOutput(folder, {"branch", "--show-current"}), QByteArray("main\n"));
        QCOMPARE(CommitMessages(remote), QList<QByteArray>({"first commit\n", "mine\n"}));
    }

    void newRepositoryRefusesABranchBelowMain_data()
    {
        QTest::addColumn<QString>("current");
        QTest::addColumn<QString>("other");
        QTest::newRow("on master") << "master"
                                   << "main/x";
        QTest::newRow("on another branch below main") << "main/x"
                                                      << "main/y";
    }

    // Git keeps no branch main beside main/x: "git branch -M main" would
    // fail, after README.md and the sponsor file had been written and
    // committed.
    void newRepositoryRefusesABranchBelowMain()
    {
        QFETCH(QString, current);
        QFETCH(QString, other);
        sandbox->createRemote("alice", "demo");
        const QString folder = sandbox->createFolder("project", {{"hello.txt", "hello\n"}});
        QCOMPARE(RunGit(folder, {"init", "--quiet", "-b", current}).exitCode, 0);
        QCOMPARE(RunGit(folder, {"add", "."}).exitCode, 0);
        QCOMPARE(RunGit(folder, {"commit", "--quiet", "-m", "mine"}).exitCode, 0);
        QCOMPARE(RunGit(folder, {"branch", other}).exitCode, 0);
        const QByteArray before = Snapshot(folder + "/.git");

        const ClickResult result = press("btnCreateRepo", folder);
        QCOMPARE(result.messages,
                 QStringList{"Publishing needs a branch named main, which Git cannot make while a "
                             "branch whose name begins with \"main/\" exists. Please rename or "
                             "delete these branches first, then try again:\n" +
                             other});
        QCOMPARE(Snapshot(folder + "/.git"), before);
        QCOMPARE(FolderEntries(folder), QStringList({".git", "hello.txt"}));
    }

    // A folder without a .git inside another repository's files becomes a
    // repository of its own: only a folder inside a Git folder is refused.
    void newRepositoryInsideAnotherRepositorysFiles()
    {
        const QString remote = sandbox->createRemote("alice", "demo");
        const QString outer = sandbox->createFolder("outer", {{"kept.txt", "kept\n"}});
        QCOMPARE(RunGit(outer, {"init", "--quiet"}).exitCode, 0);
        QCOMPARE(RunGit(outer, {"add", "."}).exitCode, 0);
        QCOMPARE(RunGit(outer, {"commit", "--quiet", "-m", "outer"}).exitCode, 0);
        const QString folder = outer + "/project";
        WriteFile(folder + "/hello.txt", "hello\n");
        const QByteArray before = Snapshot(outer);

        const ClickResult result = press("btnCreateRepo", folder);
        QVERIFY2(result.showedOne("Git says:") && result.messages[0].contains("main -> main"),
                 qPrintable(result.shown()));
        QCOMPARE(TrackedFiles(remote),
                 QStringList({".GitHub/FUNDING.yml", "README.md", "hello.txt"}));
        QCOMPARE(Snapshot(outer), before);
    }

    void aRepositoryGitWillNotReadIsLeftAlone_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<bool>("anotherOwner");
        QTest::addColumn<QString>("prefix");
        QTest::addColumn<QString>("reason");
        for (const auto& [button, prefix] : {std::pair{"btnUpdateRepo", "Git update failed: "},
                                             {"btnCreateRepo", "Git says:\n"}}) {
            QTest::addRow("%s, another user's", button)
                << button << true << prefix << "detected dubious ownership";
            QTest::addRow("%s, damaged settings", button)
                << button << false << prefix << "bad config line";
        }
    }

    // Git stops at once in a repository whose owner is another user (more
    // likely where the program runs with administrator rights), or whose
    // settings are damaged: it says why, and nothing is written.
    void aRepositoryGitWillNotReadIsLeftAlone()
    {
        QFETCH(QString, button);
        QFETCH(bool, anotherOwner);
        QFETCH(QString, prefix);
        QFETCH(QString, reason);
        const QString remote = sandbox->createRemote("alice", "demo");
        const QString folder = sandbox->createFolder("project", {{"hello.txt", "hello\n"}});
        QCOMPARE(RunGit(folder, {"init", "--quiet"}).exitCode, 0);
        if (!anotherOwner) WriteFile(folder + "/.git/config", "[core\nbroken");
        ClickResult result;
        {
            // Git's own way to test its check of the owner.
            const ScopedVariable owner("GIT_TEST_ASSUME_DIFFERENT_OWNER", anotherOwner ? "1" : "0");
            result = press(button, folder);
        }
        QVERIFY2(result.showedOne(prefix) && result.messages[0].contains(reason),
                 qPrintable(result.shown()));
        QCOMPARE(FolderEntries(folder), QStringList({".git", "hello.txt"}));
        QCOMPARE(GitOutput(remote, {"for-each-ref"}), QByteArray());
    }

    // A folder cloned from someone else's repository, whose origin has a push
    // address of its own: the first push goes to the address that the
    // fields give, and to no other repository.
    void newRepositoryPushesOnlyToTheAddressGiven()
    {
        const QString theirs = sandbox->createRemote("bob", "theirs");
        const QString remote = sandbox->createRemote("alice", "demo");
        const QString folder = sandbox->createFolder("project", {{"hello.txt", "hello\n"}});
        QCOMPARE(RunGit(folder, {"init", "--quiet"}).exitCode, 0);
        QCOMPARE(RunGit(folder, {"remote", "add", "origin", theirs}).exitCode, 0);
        QCOMPARE(
            RunGit(folder, {"remote", "set-url", "--add", "--push", "origin", theirs}).exitCode, 0);

        const ClickResult result = press("btnCreateRepo", folder);
        QVERIFY2(result.showedOne("Git says:") && result.messages[0].contains("main -> main"),
                 qPrintable(result.shown()));
        QCOMPARE(CommitMessages(remote), QList<QByteArray>{"first commit\n"});
        QCOMPARE(GitOutput(theirs, {"for-each-ref"}), QByteArray());
        QCOMPARE(RunGit(folder, {"config", "--get-all", "remote.origin.pushurl"}).exitCode, 1);
        QCOMPARE(GitOutput(folder, {"config", "remote.origin.url"}),
                 QByteArray("https://github.com/alice/demo.git\n"));
    }

    // A program named git in the chosen folder, reachable through an empty
    // or relative entry of PATH, never runs in Git's place.
    void aGitInTheFolderNeverRuns()
    {
        const QString folder = publishedFolder();
        QVERIFY(!folder.isEmpty());
        const QString marker = sandbox->root() + "/planted-git-ran";
        WriteScript(folder + "/git", "touch '" + marker.toUtf8() + "'\n");
        QVERIFY(QDir(folder).mkdir("bin"));
        WriteScript(folder + "/bin/git", "touch '" + marker.toUtf8() + "'\n");
        WriteFile(folder + "/hello.txt", "mine\n");
        ClickResult result;
        {
            const ScopedVariable path("PATH", ":.:bin:" + qgetenv("PATH"));
            result = press("btnUpdateRepo", folder);
        }
        QVERIFY2(result.showedOne("Git update completed: "), qPrintable(result.shown()));
        QVERIFY(!QFile::exists(marker));
    }

    // Git runs in the chosen folder only. Once the folder can no longer be
    // entered (here it is moved away while its state is read), the line is
    // not started at all, and the user is told why.
    void aFolderThatCannotBeEnteredRunsNothing()
    {
        const QString folder = publishedFolder();
        QVERIFY(!folder.isEmpty());
        WriteFile(folder + "/hello.txt", "mine\n");
        const QString moved = folder + "-moved";
        QVERIFY(QDir().mkpath(sandbox->root() + "/moving"));
        WriteScript(sandbox->root() + "/moving/git",
                    "[ \"$1\" = rev-parse ] && mv \"$PWD\" '" + moved.toUtf8() + "'\nexec '" +
                        QByteArray::fromStdString(System::FindProgram("git")) + "' \"$@\"\n");
        const QString remote = sandbox->remotePath("alice", "demo");
        const QByteArray before = Snapshot(folder) + Snapshot(remote);
        ClickResult result;
        {
            const ScopedVariable path("PATH",
                                      (sandbox->root() + "/moving:").toUtf8() + qgetenv("PATH"));
            window->chooseFolder(folder);
            fillFields();
            result = window->click("btnUpdateRepo");
        }
        QVERIFY2(result.showedOne("Git could not be run in the chosen folder. "),
                 qPrintable(result.shown()));
        QVERIFY(!window->working());
        QVERIFY(!QFile::exists(folder));
        QCOMPARE(Snapshot(moved) + Snapshot(remote), before);
    }

    void noGitOnThePathIsSaid()
    {
        const QString folder = publishedFolder();
        QVERIFY(!folder.isEmpty());
        ClickResult result;
        {
            const ScopedVariable path("PATH", sandbox->root().toUtf8());
            result = press("btnUpdateRepo", folder);
        }
        QVERIFY2(result.showedOne("Git could not be found in the folders of the search path"),
                 qPrintable(result.shown()));
        QVERIFY(!QFile::exists(folder + "/.GitHub"));
    }
};

RAVELOCK_TEST_MAIN(RepositorySurroundingsTest)
#include "test_repository_surroundings.moc"
