// The two Git operations end to end: the real main window, its buttons and
// real Git, with local bare repositories standing in for GitHub.
#include <QDir>
#include <QDirIterator>
#include <QTimer>
#include <QtTest>

#include "support/ProgramTest.h"
#include "support/RepositoryTest.h"
#include "windows/repository/winGitHub.h"

namespace {

enum class Remote { Missing, Removed, Rejecting };

// Writes a shell script as the named hook of a repository: a bare repository's path or a working
// folder's ".git". The "#!/bin/sh" line is put in front, and the owner's execute bit is added,
// because Git skips a hook it cannot execute.
void WriteHook(const QString& repository, const QString& name, const QByteArray& script)
{
    const QString hook = repository + "/hooks/" + name;
    WriteFile(hook, "#!/bin/sh\n" + script);
    QFile::setPermissions(hook, QFile::permissions(hook) | QFile::ExeOwner);
}

// Files whose names begin with prefix, anywhere below folder.
QStringList FilesNamed(const QString& folder, const QString& prefix)
{
    QStringList found;
    // The pattern prefix + '*' matches names by their beginning. QDir::Hidden also finds names
    // that start with a dot, and Subdirectories searches every level below folder.
    QDirIterator it(folder, {prefix + '*'}, QDir::Files | QDir::Hidden,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) found << it.next();
    return found;
}

}  // namespace

// Registering Remote lets it serve as a data column type through QTest::addColumn<Remote> and
// QFETCH.
Q_DECLARE_METATYPE(Remote)

class RepositoryGitTest : public RepositoryTest {
    Q_OBJECT

    // Commits a change of hello.txt with the comment through the window.
    ClickResult update(const QString& folder, const QString& comment)
    {
        // New content for hello.txt makes sure there is always a change to commit. The folder is
        // chosen again on every call, so the helper does not depend on what the window chose
        // before.
        WriteFile(folder + "/hello.txt", "hello again\n");
        window->chooseFolder(folder);
        window->type("TextFieldCommit", comment);
        return window->click("btnUpdateRepo");
    }

private slots:
    void newRepositoryThenUpdate_data()
    {
        QTest::addColumn<QString>("folderName");
        QTest::newRow("plain folder") << "project";
        // Blanks, quotes, $HOME and backquotes would split or expand if the path went through a
        // shell. In that case the path and URL checks below would fail, or `id` would run.
        QTest::newRow("folder with blanks, quote, $ and backquotes")
            << "my \"project's\" dir $HOME `id`";
    }

    void newRepositoryThenUpdate()
    {
        QFETCH(QString, folderName);
        // The bare repository exists before the press, so the push has a target. Its path is used
        // afterwards to read what arrived there.
        const QString remote = sandbox->createRemote("alice", "demo");
        const QString folder = sandbox->createFolder(folderName, {{"hello.txt", "hello\n"}});
        // chooseFolder returns the titles of the dialogs it answered. Exactly one folder dialog is
        // expected.
        QCOMPARE(window->chooseFolder(folder), QStringList{"Select a Git Repository"});
        QCOMPARE(QString::fromStdString(window->program().repoPath), folder);
        // driveLetter is the first two characters of the chosen path. For "C:\work" that is "C:".
        QCOMPARE(QString::fromStdString(window->program().driveLetter), folder.left(2));
        QCOMPARE(window->text("TextField1"), folder);

        window->type("TextFieldRepoName", " demo\t");
        window->type("TextFieldUserName", "  alice ");
        window->setSponsor(true, "https://sponsor.example/alice");
        const ClickResult created = window->click("btnCreateRepo");
        // A successful new repository shows exactly one box. It starts with "Git says:\n" and
        // holds Git's push line "main -> main".
        QVERIFY2(created.showedOne("Git says:\n") && created.messages[0].contains("main -> main"),
                 qPrintable(created.shown()));
        // The working label was shown once while the operation ran, and it is gone once the click
        // returns.
        QCOMPARE(created.workingShown, QList<bool>{true});
        QVERIFY(!window->working());

        QCOMPARE(CommitMessages(remote), QList<QByteArray>{"first commit\n"});
        QCOMPARE(TrackedFiles(remote),
                 QStringList({".GitHub/FUNDING.yml", "README.md", "hello.txt"}));
        // README.md holds the repository name as its title. FUNDING.yml, under ".GitHub", lists
        // the sponsor link in a custom entry.
        QCOMPARE(GitOutput(remote, {"show", "main:README.md"}), QByteArray("# demo\n"));
        QCOMPARE(GitOutput(remote, {"show", "main:hello.txt"}), QByteArray("hello\n"));
        QCOMPARE(GitOutput(remote, {"show", "main:.GitHub/FUNDING.yml"}),
                 QByteArray("custom: [\"https://sponsor.example/alice\"]"));
        // origin keeps the GitHub address, even though the push itself arrived in the local bare
        // repository.
        QCOMPARE(GitOutput(folder, {"config", "remote.origin.url"}),
                 QByteArray("https://github.com/alice/demo.git\n"));

        // The folder is not chosen again: the update works on the folder kept from the first
        // operation.
        WriteFile(folder + "/hello.txt", "hello again\n");
        window->type("TextFieldCommit", "Second change");
        // A new sponsor link checks that the update rewrites FUNDING.yml, which the first
        // operation had already written.
        window->setSponsor(true, "https://sponsor.example/new");
        const ClickResult updated = window->click("btnUpdateRepo");
        QVERIFY2(updated.showedOne("Git update completed: ") &&
                     updated.messages[0].contains("main -> main"),
                 qPrintable(updated.shown()));
        QVERIFY(!window->working());

        // CommitMessages lists the newest commit first, each message ending in a newline.
        QCOMPARE(CommitMessages(remote), QList<QByteArray>({"Second change\n", "first commit\n"}));
        QCOMPARE(GitOutput(remote, {"show", "main:hello.txt"}), QByteArray("hello again\n"));
        QCOMPARE(GitOutput(remote, {"show", "main:.GitHub/FUNDING.yml"}),
                 QByteArray("custom: [\"https://sponsor.example/new\"]"));
        // The comment field keeps its text after a successful update.
        QCOMPARE(window->text("TextFieldCommit"), QString("Second change"));
    }

    void commentArrivesUnchanged_data()
    {
        QTest::addColumn<QString>("comment");
        // Command substitution, backquotes, ';', '|', '>' and '<' would each create a file named
        // made* if a shell or cmd interpreted the message. The leading and trailing blanks and the
        // non-ASCII characters must also survive unchanged.
        QTest::newRow("interpreter characters") << QString::fromUtf8(
            "  He said \"hi\" & 'bye' $(touch made1) `touch made2`; touch made3 "
            "| tee made4 > made5 < made6 %PATH% !! \\ ü 日本 🎉  ");
        // A comment of blanks alone is committed as it stands; only an empty comment is refused.
        QTest::newRow("blanks only") << "   ";
    }

    void commentArrivesUnchanged()
    {
        QFETCH(QString, comment);
        // publishedFolder returns an empty string when it could not publish, which is why it is
        // checked before use.
        const QString folder = publishedFolder();
        QVERIFY(!folder.isEmpty());
        const ClickResult result = update(folder, comment);
        QVERIFY2(result.showedOne("Git update completed: "), qPrintable(result.shown()));
        // value(0) returns an empty QByteArray when there is no commit, so the comparison fails
        // rather than the test crashing.
        QCOMPARE(CommitMessages(sandbox->remotePath("alice", "demo")).value(0),
                 comment.toUtf8() + '\n');
        // Both the sandbox and the test's current folder are searched, since an interpreter could
        // have run in either one.
        QCOMPARE(FilesNamed(sandbox->root(), "made"), QStringList());
        QCOMPARE(FilesNamed(QDir::currentPath(), "made"), QStringList());
    }

    void gitFailureShowsGitsMessage_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<Remote>("remote");
        QTest::addColumn<QString>("prefix");
        QTest::addColumn<QString>("gitSays");
        // Removed: the bare repository is deleted after publishing, so fetch and push both find no
        // repository at the address.
        QTest::newRow("update, remote gone")
            << "btnUpdateRepo" << Remote::Removed << "Git update failed: "
            << "does not appear to be a git repository";
        // Rejecting: a pre-receive hook prints the reason and exits with 1. Git relays the hook's
        // output with the "remote: " prefix.
        QTest::newRow("update, push rejected")
            << "btnUpdateRepo" << Remote::Rejecting << "Git update failed: "
            << "remote: rejected by policy";
        // Missing: the folder is never published and no bare repository is ever made, so the new
        // repository's push has no target.
        QTest::newRow("new repository, remote missing")
            << "btnCreateRepo" << Remote::Missing << "Git says:\n"
            << "does not appear to be a git repository";
    }

    void gitFailureShowsGitsMessage()
    {
        QFETCH(QString, button);
        QFETCH(Remote, remote);
        QFETCH(QString, prefix);
        QFETCH(QString, gitSays);
        // The path is computed even in the Missing row, where nothing exists there.
        const QString bare = sandbox->remotePath("alice", "demo");
        QString folder;
        if (remote == Remote::Missing) {
            folder = sandbox->createFolder("project", {{"hello.txt", "hello\n"}});
        } else {
            folder = publishedFolder();
            QVERIFY(!folder.isEmpty());
            // removeRecursively returns false if anything could not be deleted, so a partial
            // removal fails the test here rather than later.
            if (remote == Remote::Removed) QVERIFY(QDir(bare).removeRecursively());
            if (remote == Remote::Rejecting)
                WriteHook(bare, "pre-receive", "echo rejected by policy\nexit 1\n");
        }
        WriteFile(folder + "/hello.txt", "hello again\n");
        window->chooseFolder(folder);
        fillFields();
        const ClickResult result = window->click(qPrintable(button));
        QVERIFY2(result.showedOne(prefix) && result.messages[0].contains(gitSays),
                 qPrintable(result.shown()));
        // Nothing after the failing command ran: the change was not pushed.
        if (remote == Remote::Rejecting) QCOMPARE(CommitMessages(bare).size(), 1);
    }

    // A commit whose push failed waits in the folder: the next update, with
    // nothing new to commit, publishes it; one more finds nothing to do and
    // says so through Git without failing.
    void updatePublishesWhatIsWaiting()
    {
        // The folder starts published with one commit, "first commit".
        const QString folder = publishedFolder();
        QVERIFY(!folder.isEmpty());
        const QString bare = sandbox->remotePath("alice", "demo");
        WriteHook(bare, "pre-receive", "echo rejected by policy\nexit 1\n");
        const ClickResult rejected = update(folder, "Waiting change");
        QVERIFY2(rejected.showedOne("Git update failed: "), qPrintable(rejected.shown()));
        // Once the hook is removed, the remote accepts pushes again.
        QVERIFY(QFile::remove(bare + "/hooks/pre-receive"));

        // hello.txt is unchanged, so the commit step has nothing new to commit. The update must
        // still go on and push the waiting commit.
        const ClickResult published = window->click("btnUpdateRepo");
        QVERIFY2(published.showedOne("Git update completed: ") &&
                     published.messages[0].contains("main -> main"),
                 qPrintable(published.shown()));
        QCOMPARE(CommitMessages(bare), QList<QByteArray>({"Waiting change\n", "first commit\n"}));

        const ClickResult idle = window->click("btnUpdateRepo");
        QVERIFY2(idle.showedOne("Git update completed: ") &&
                     idle.messages[0].contains("Everything up-to-date"),
                 qPrintable(idle.shown()));
        // The idle press added nothing: the remote still holds two commits, and the local count of
        // 2 shows that no empty commit was made.
        QCOMPARE(CommitMessages(bare).size(), 2);
        QCOMPARE(GitOutput(folder, {"rev-list", "--count", "HEAD"}), QByteArray("2\n"));
    }

    // The user's own ways of joining branches, none of which may keep an
    // update from publishing.
    void divergedBranchesAreJoined_data()
    {
        // Each row leaves Git a different default for joining diverged branches, or none at all.
        // The update has to succeed under every one of them.
        QTest::addColumn<QStringList>("setting");
        QTest::newRow("no setting") << QStringList();
        QTest::newRow("pull.rebase=true") << QStringList{"pull.rebase", "true"};
        QTest::newRow("merge.ff=only") << QStringList{"merge.ff", "only"};
        QTest::newRow("pull.ff=only") << QStringList{"pull.ff", "only"};
    }

    // GitHub holds a commit that the folder lacks (a README edited on the
    // web): the update merges it and publishes both. When the two touch the
    // same lines, the merge stops at the conflict, nothing is pushed, and the
    // next update names the conflicted file instead of publishing markers.
    void divergedBranchesAreJoined()
    {
        QFETCH(QStringList, setting);
        const QString folder = publishedFolder();
        QVERIFY(!folder.isEmpty());
        if (!setting.isEmpty()) {
            // The setting goes into the global configuration, where it acts on the folder as the
            // user's own setting would.
            QCOMPARE(RunGit(folder, {"config", "--global", setting[0], setting[1]}).exitCode, 0);
        }
        const QString bare = sandbox->remotePath("alice", "demo");
        // pushFromElsewhere is verified to succeed before the update, so the update starts from
        // branches that have really diverged.
        QVERIFY(pushFromElsewhere("other.txt", "theirs\n"));
        const ClickResult merged = update(folder, "Mine");
        QVERIFY2(merged.showedOne("Git update completed: ") &&
                     merged.messages[0].contains("main -> main"),
                 qPrintable(merged.shown()));
        // Both sides arrived: the file from elsewhere, and the folder's own edit of hello.txt.
        QCOMPARE(TrackedFiles(bare), QStringList({"hello.txt", "other.txt"}));
        QCOMPARE(GitOutput(bare, {"show", "main:hello.txt"}), QByteArray("hello again\n"));

        QVERIFY(pushFromElsewhere("hello.txt", "theirs\n"));
        // Both sides now change the same line of hello.txt, which makes the merge conflict.
        WriteFile(folder + "/hello.txt", "mine\n");
        // No comment is typed, so the field still holds "Mine" from the previous update.
        const ClickResult conflicted = window->click("btnUpdateRepo");
        QVERIFY2(conflicted.showedOne("Git update failed: ") &&
                     conflicted.messages[0].contains("CONFLICT"),
                 qPrintable(conflicted.shown()));
        // The remote is unchanged after the conflict: the push never ran.
        QCOMPARE(GitOutput(bare, {"show", "main:hello.txt"}), QByteArray("theirs\n"));
        const ClickResult refused = window->click("btnUpdateRepo");
        // The second press stops before Git can commit the conflict markers, and names the file.
        // The box must end with "hello.txt".
        QVERIFY2(refused.showedOne("Please resolve the merge conflicts") &&
                     refused.messages[0].endsWith("hello.txt"),
                 qPrintable(refused.shown()));
        QCOMPARE(GitOutput(bare, {"show", "main:hello.txt"}), QByteArray("theirs\n"));
    }

    // A tag named main on GitHub is no branch: the update merges what branch
    // main holds there, so that its push is not refused.
    void updatePullsBranchMainNotATagOfItsName()
    {
        const QString folder = publishedFolder();
        QVERIFY(!folder.isEmpty());
        // The tag is made locally, pushed, and deleted again, so only the remote holds a tag named
        // main, beside its branch main.
        QCOMPARE(RunGit(folder, {"tag", "main"}).exitCode, 0);
        QCOMPARE(RunGit(folder, {"push", "--quiet", "origin", "refs/tags/main"}).exitCode, 0);
        QCOMPARE(RunGit(folder, {"tag", "--delete", "main"}).exitCode, 0);
        // A new commit on the remote's branch forces the update to merge before it can push.
        QVERIFY(pushFromElsewhere("other.txt", "theirs\n"));
        const ClickResult result = update(folder, "Mine");
        QVERIFY2(result.showedOne("Git update completed: "), qPrintable(result.shown()));
        // Named in full here too, where the tag would be taken first.
        const QString bare = sandbox->remotePath("alice", "demo");
        // refs/heads/main lists both files: the merged branch was pushed, not a history built on
        // the tag.
        QCOMPARE(GitOutput(bare, {"ls-tree", "--name-only", "refs/heads/main"}),
                 QByteArray("hello.txt\nother.txt\n"));
        QCOMPARE(GitOutput(bare, {"show", "refs/heads/main:hello.txt"}),
                 QByteArray("hello again\n"));
    }

    // The first press fails at the push: the GitHub repository is missing
    // and the user name mistyped. Pressed again once both are put right, the
    // button points origin at the new address and pushes; nothing of the
    // first press is repeated or undone.
    void newRepositoryCanBePressedAgain()
    {
        // The folder is a plain folder with no repository, and no bare repository exists yet for
        // either user name.
        const QString folder = sandbox->createFolder("project", {{"hello.txt", "hello\n"}});
        window->chooseFolder(folder);
        window->type("TextFieldRepoName", "demo");
        window->type("TextFieldUserName", "alcie");
        const ClickResult failed = window->click("btnCreateRepo");
        QVERIFY2(failed.showedOne("Git says:\n") &&
                     failed.messages[0].contains("does not appear to be a git repository"),
                 qPrintable(failed.shown()));

        // The remote is created only after the failed press, under the correctly spelled user
        // name.
        const QString remote = sandbox->createRemote("alice", "demo");
        window->type("TextFieldUserName", "alice");
        const ClickResult pushed = window->click("btnCreateRepo");
        QVERIFY2(pushed.showedOne("Git says:\n") && pushed.messages[0].contains("main -> main"),
                 qPrintable(pushed.shown()));
        QCOMPARE(CommitMessages(remote), QList<QByteArray>{"first commit\n"});
        QCOMPARE(TrackedFiles(remote), QStringList({"README.md", "hello.txt"}));
        // Still one commit: the second press did not commit again.
        QCOMPARE(GitOutput(folder, {"rev-list", "--count", "HEAD"}), QByteArray("1\n"));
        QCOMPARE(GitOutput(folder, {"config", "remote.origin.url"}),
                 QByteArray("https://github.com/alice/demo.git\n"));
        // A single fetch line shows that origin was not added a second time.
        QCOMPARE(GitOutput(folder, {"config", "--get-all", "remote.origin.fetch"}),
                 QByteArray("+refs/heads/*:refs/remotes/origin/*\n"));
        // branch.main.remote set to origin shows that the push set main's upstream.
        QCOMPARE(GitOutput(folder, {"config", "branch.main.remote"}), QByteArray("origin\n"));
    }

    void newRepositoryPointsAnOriginWithoutAddress_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("value");
        // Each row gives origin some presence, a config key or a legacy remotes file, without a
        // url entry.
        QTest::newRow("fetch only") << "remote.origin.fetch"
                                    << "+refs/heads/*:refs/remotes/origin/*";
        QTest::newRow("another key only") << "remote.origin.tagOpt"
                                          << "--no-tags";
        // An empty key selects the legacy file under .git/remotes instead of a config entry.
        QTest::newRow("a remotes file of old Git") << ""
                                                   << "URL: https://github.com/bob/theirs.git\n";
    }

    // An origin set up by hand with no address is an origin to Git all the
    // same: "git remote add" refuses to make another.
    void newRepositoryPointsAnOriginWithoutAddress()
    {
        QFETCH(QString, key);
        QFETCH(QString, value);
        const QString remote = sandbox->createRemote("alice", "demo");
        const QString folder = sandbox->createFolder("project", {{"hello.txt", "hello\n"}});
        QCOMPARE(RunGit(folder, {"init", "--quiet"}).exitCode, 0);
        if (key.isEmpty()) {
            WriteFile(folder + "/.git/remotes/origin", value.toUtf8());
        } else {
            QCOMPARE(RunGit(folder, {"config", key, value}).exitCode, 0);
        }
        window->chooseFolder(folder);
        fillFields();

        const ClickResult result = window->click("btnCreateRepo");
        QVERIFY2(result.showedOne("Git says:\n") && result.messages[0].contains("main -> main"),
                 qPrintable(result.shown()));
        QCOMPARE(CommitMessages(remote), QList<QByteArray>{"first commit\n"});
        // --get-all returns exactly one line: a single url was set, not added beside another.
        QCOMPARE(GitOutput(folder, {"config", "--get-all", "remote.origin.url"}),
                 QByteArray("https://github.com/alice/demo.git\n"));
    }

    void bothPushesPublishMain_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<bool>("tag");
        // addRow formats the button name into the row name, giving two rows per button and four in
        // all.
        for (const char* button : {"btnUpdateRepo", "btnCreateRepo"}) {
            QTest::addRow("%s, origin's pushes go to another branch", button) << button << false;
            QTest::addRow("%s, a tag named main", button) << button << true;
        }
    }

    // Whatever origin's own push mapping says, and whatever else is named
    // main, the commit goes to GitHub's main; the new repository's main
    // follows it there.
    void bothPushesPublishMain()
    {
        QFETCH(QString, button);
        QFETCH(bool, tag);
        const bool update = button == "btnUpdateRepo";
        const QString remote = sandbox->createRemote("alice", "demo");
        QString folder;
        if (update) {
            folder = publishedFolder();
            QVERIFY(!folder.isEmpty());
        } else {
            folder = sandbox->createFolder("project", {{"hello.txt", "hello\n"}});
            // For the new-repository rows the folder is already a repository with its own commit
            // and an origin pointing at the local bare repository.
            QCOMPARE(RunGit(folder, {"init", "--quiet"}).exitCode, 0);
            QCOMPARE(RunGit(folder, {"add", "."}).exitCode, 0);
            QCOMPARE(RunGit(folder, {"commit", "--quiet", "-m", "mine"}).exitCode, 0);
            QCOMPARE(RunGit(folder, {"remote", "add", "origin", remote}).exitCode, 0);
        }
        if (tag) {
            QCOMPARE(RunGit(folder, {"tag", "main"}).exitCode, 0);
        } else {
            // With this push mapping, a plain "git push" would send main to the remote's branch
            // "other".
            QCOMPARE(
                RunGit(folder, {"config", "remote.origin.push", "refs/heads/main:refs/heads/other"})
                    .exitCode,
                0);
        }
        WriteFile(folder + "/hello.txt", "hello again\n");
        window->chooseFolder(folder);
        fillFields();

        const ClickResult result = window->click(qPrintable(button));
        QVERIFY2(result.showedOne(update ? "Git update completed: " : "Git says:\n") &&
                     result.messages[0].contains("main -> main"),
                 qPrintable(result.shown()));
        // The newest commit on the remote is the one the pressed button made.
        QCOMPARE(CommitMessages(remote).value(0),
                 QByteArray(update ? "Change\n" : "first commit\n"));
        QCOMPARE(GitOutput(remote, {"show", "main:hello.txt"}), QByteArray("hello again\n"));
        // Only refs/heads/main reached the remote: neither the local tag main nor a branch
        // "other".
        QCOMPARE(GitOutput(remote, {"for-each-ref", "--format=%(refname)"}),
                 QByteArray("refs/heads/main\n"));
        // main's upstream is origin's main.
        QCOMPARE(GitOutput(folder, {"rev-parse", "--symbolic-full-name", "main@{upstream}"}),
                 QByteArray("refs/remotes/origin/main\n"));
        // The local tracking ref matches the remote's main, so it was brought up to date after the
        // push.
        QCOMPARE(GitOutput(folder, {"rev-parse", "origin/main"}),
                 GitOutput(remote, {"rev-parse", "main"}));
    }

    // Several megabytes through the merged output, the wait and the box.
    void lineThatPrintsMegabytes()
    {
        const QString folder = publishedFolder();
        QVERIFY(!folder.isEmpty());
        // A pre-commit hook in the folder prints 5242880 bytes (5 × 1024 × 1024) of one repeated
        // line. Git passes that output on, and it ends up in the message box.
        WriteHook(folder + "/.git", "pre-commit",
                  "yes 'lint: looked at one more line of the project' | head -c 5242880\n");
        const ClickResult result = update(folder, "Large output");
        // The box starts with the hook's output, directly after the prefix.
        QVERIFY2(result.showedOne("Git update completed: lint: looked at"),
                 qPrintable(result.shown()));
        // Past a megabyte the box shows the beginning and the end.
        QVERIFY(result.messages[0].contains(" lines (4.7 MB) left out ...]\n"));
        QCOMPARE(CommitMessages(sandbox->remotePath("alice", "demo")).value(0),
                 QByteArray("Large output\n"));
    }

    // Presses of both buttons while the update's line runs start nothing:
    // one commit, one box, and no README.md of the new-repository operation.
    void pressesDuringARunningLineStartNothing()
    {
        const QString folder = publishedFolder();
        QVERIFY(!folder.isEmpty());
        // The hook goes on once the buttons have been pressed.
        const QString started = sandbox->root() + "/hook-started";
        const QString pressedFile = sandbox->root() + "/buttons-pressed";
        WriteHook(folder + "/.git", "pre-commit",
                  "touch '" + started.toUtf8() + "'\n" + WaitForFileCommand(pressedFile));
        window->type("TextFieldRepoName", "demo");
        window->type("TextFieldUserName", "alice");

        bool pressed = false;
        bool workingAfterPresses = false;
        // The timer can fire only because events keep being processed while the click waits for
        // Git. Every 20 ms it checks whether the hook has started.
        QTimer watch;
        watch.setInterval(20);
        connect(&watch, &QTimer::timeout, [&] {
            // pressed makes the presses happen only once, even though the timer keeps firing until
            // it is stopped.
            if (pressed || !QFile::exists(started)) return;
            pressed = true;
            QTest::mouseClick(window->widget("btnUpdateRepo"), Qt::LeftButton);
            QTest::mouseClick(window->widget("btnCreateRepo"), Qt::LeftButton);
            // The window must still report working right after the presses, showing that they did
            // not end or replace the running operation.
            workingAfterPresses = window->working();
            // Creating pressedFile releases the hook, so the update can finish.
            WriteFile(pressedFile, {});
        });
        watch.start();
        const ClickResult result = update(folder, "Slow change");
        watch.stop();

        QVERIFY(pressed);
        QVERIFY(workingAfterPresses);
        QVERIFY2(result.showedOne("Git update completed: "), qPrintable(result.shown()));
        QCOMPARE(CommitMessages(sandbox->remotePath("alice", "demo")),
                 QList<QByteArray>({"Slow change\n", "first commit\n"}));
        // No README.md means the new-repository press never started its work.
        QVERIFY(!QFile::exists(folder + "/README.md"));
        QVERIFY(!window->working());
    }
};

RAVELOCK_TEST_MAIN(RepositoryGitTest)
#include "test_repository_git.moc"
