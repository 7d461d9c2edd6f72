// What the two operations refuse, through the real main window and real
// Git: each refusal is a message of the operation's own, given before
// anything is written, staged, committed, pulled or pushed.
#include <QDir>
#include <QtTest>

#include "framework/base/Exceptions.h"
#include "framework/runtime/System.h"
#include "support/ProgramTest.h"
#include "support/RepositoryTest.h"
#include "windows/repository/GitCommandLines.h"

namespace {

// One exact refusal, shared by the first two rows of the update test below, which expect it word
// for word.
constexpr char kNotRepositoryTop[] =
    "The chosen folder is not the top folder of a Git repository. Please choose the folder that "
    "holds the repository's .git, or make this one a repository with \"Commit Directory as New "
    "Repository\".";
// Turning the sponsor on in a refusing test makes a later absent ".GitHub" show that the refusal
// came before the sponsor file could be written.
constexpr char kSponsorLink[] = "https://sponsor.example/alice";

// Each value builds one way for the chosen folder to lack a repository of its own while an
// enclosing repository exists around it.
enum class Surroundings { EnclosingRepository, EmptyGitFolder, FolderRemoved };

// Each value is built into a concrete folder by the switch in refusesAGitFolder, and every one
// must draw the same refusal from both buttons.
enum class GitFolderPlace {
    BareRepository,
    GitFolder,
    InsideBareRepository,
    Refs,
    // A symbolic link outside any .git path, so nothing in the chosen path's text names a Git
    // folder.
    LinkToObjects,
    RepositoryInsideBareRepository,
    LinkToRepositoryInsideBareRepository,
    // Git itself cannot answer for this folder, since its config is broken; the refusal must still
    // come.
    HooksOfUnreadableRepository,
};

// The longest comment that an update of the folder can pass to Git here.
int LongestComment(const QString& folder)
{
    // Builds the real update command line for this folder with a comment of the given length. It
    // returns false only when UpdateCommandLine throws InvalidArgumentException; any other
    // exception leaves the search.
    const auto fits = [&](int length) {
        try {
            UpdateCommandLine(
                {CommandInterpreter::Posix(), System::FindProgram("git"), "", folder.toStdString()},
                std::string(static_cast<std::size_t>(length), 'x'));
            return true;
        } catch (const InvalidArgumentException&) {
            return false;
        }
    };
    // A binary search where low is a length taken to fit and high one taken not to. 2^22 = 4194304
    // is never tried itself.
    int low = 0;
    int high = 1 << 22;
    // The loop stops when high is low + 1. For example, it starts at 0 and 4194304 with middle
    // 2097152; if that fails, high becomes 2097152 and the next middle is 1048576.
    while (low + 1 < high) {
        // While high - low is at least 2, middle lies strictly between them, so each step narrows
        // the range.
        const int middle = low + (high - low) / 2;
        (fits(middle) ? low : high) = middle;
    }
    // The largest length that fits below 2^22, or 0 if even one character is refused.
    return low;
}

}  // namespace

// QTest columns and QFETCH carry these enums only once they are registered as metatypes.
Q_DECLARE_METATYPE(Surroundings)
Q_DECLARE_METATYPE(GitFolderPlace)

class RepositoryRefusalsTest : public RepositoryTest {
    Q_OBJECT

    // What an enclosing repository holds: its commits and its index.
    static QByteArray RepositoryState(const QString& repository)
    {
        // Concatenates every reachable commit id with every index entry (mode, object id, stage,
        // path). A new commit, or a staged or unstaged entry in the enclosing repository, changes
        // these bytes, so one comparison checks both.
        return GitOutput(repository, {"rev-list", "--all"}) +
               GitOutput(repository, {"ls-files", "--stage"});
    }

private slots:
    // Git run in the chosen folder would work on the repository around it.
    void updateRefusesAFolderWithoutItsOwnRepository_data()
    {
        // Each row pairs a way of setting up the folder with the full message that the click must
        // show.
        QTest::addColumn<Surroundings>("surroundings");
        QTest::addColumn<QString>("refusal");
        QTest::newRow("inside another repository")
            << Surroundings::EnclosingRepository << QString(kNotRepositoryTop);
        // The folder holds a .git entry, yet this row expects the same refusal as a plain
        // subfolder. A .git name alone must not count as a repository.
        QTest::newRow("an empty .git folder inside another repository")
            << Surroundings::EmptyGitFolder << QString(kNotRepositoryTop);
        // Git is asked whether the folder lies in a Git folder, in it.
        QTest::newRow("removed after it was chosen")
            << Surroundings::FolderRemoved
            << QString(
                   "Git could not be run in the chosen folder. Please check that the folder "
                   "still exists and that you may open it, then try again.\n\n");
    }

    void updateRefusesAFolderWithoutItsOwnRepository()
    {
        QFETCH(Surroundings, surroundings);
        QFETCH(QString, refusal);
        // The enclosing repository lives in "outer"; the chosen project folder is its subfolder,
        // with one file of its own.
        const QString outer = sandbox->createFolder("outer", {{"kept.txt", "kept\n"}});
        const QString folder = outer + "/project";
        WriteFile(folder + "/hello.txt", "hello\n");
        // One commit in the enclosing repository, so rev-list in RepositoryState has output to
        // compare.
        QCOMPARE(RunGit(outer, {"init", "--quiet"}).exitCode, 0);
        QCOMPARE(RunGit(outer, {"add", "kept.txt"}).exitCode, 0);
        QCOMPARE(RunGit(outer, {"commit", "--quiet", "-m", "outer"}).exitCode, 0);
        // Staged in the enclosing repository, and never to be committed by us.
        WriteFile(outer + "/secret.txt", "secret\n");
        QCOMPARE(RunGit(outer, {"add", "secret.txt"}).exitCode, 0);
        // The empty .git is made before choosing, so the window sees it when the folder is chosen.
        if (surroundings == Surroundings::EmptyGitFolder) QVERIFY(QDir(folder).mkdir(".git"));
        // The snapshot is taken before the folder is chosen, so anything the window does
        // afterwards shows up in the comparison at the end.
        const QByteArray before = RepositoryState(outer);
        window->chooseFolder(folder);
        // Removed only after chooseFolder accepted it, so only the click's own check can find it
        // gone.
        if (surroundings == Surroundings::FolderRemoved) QVERIFY(QDir(folder).removeRecursively());
        fillFields();
        window->setSponsor(true, kSponsorLink);

        const ClickResult result = window->click("btnUpdateRepo");
        QVERIFY2(result.showedOne(refusal), qPrintable(result.shown()));
        // The working state was recorded once, shown, and has ended again by the time the refusal
        // is checked.
        QCOMPARE(result.workingShown, QList<bool>{true});
        QVERIFY(!window->working());
        // secret.txt must still be staged and uncommitted, and no commit may have been added to
        // the enclosing repository.
        QCOMPARE(RepositoryState(outer), before);
        QVERIFY(!QFile::exists(folder + "/.GitHub"));
    }

    // A .git file, as in worktrees and submodules, makes a repository too.
    void updateTakesARepositoryWhoseGitIsAFile()
    {
        const QString remote = sandbox->createRemote("alice", "demo");
        QVERIFY(pushFromElsewhere("hello.txt", "hello\n"));
        const QString folder = sandbox->root() + "/linked";
        // --separate-git-dir puts the repository in linked.git and leaves in the work folder a
        // .git file that points to it.
        QCOMPARE(RunGit(sandbox->root(), {"clone", "--quiet", "--separate-git-dir",
                                          sandbox->root() + "/linked.git", remote, folder})
                     .exitCode,
                 0);
        QVERIFY(QFileInfo(folder + "/.git").isFile());
        WriteFile(folder + "/hello.txt", "hello again\n");
        window->chooseFolder(folder);
        fillFields();

        const ClickResult result = window->click("btnUpdateRepo");
        QVERIFY2(result.showedOne("Git update completed: "), qPrintable(result.shown()));
        // value(0) yields an empty array when there are no commits, so a missing commit fails the
        // comparison instead of indexing out of range.
        QCOMPARE(CommitMessages(remote).value(0), QByteArray("Change\n"));
    }

    void refusesAGitFolder_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<GitFolderPlace>("place");
        // Row names come from these labels; each place is paired with both buttons below, giving
        // sixteen rows.
        const QList<QPair<const char*, GitFolderPlace>> places = {
            {"bare repository", GitFolderPlace::BareRepository},
            {".git folder", GitFolderPlace::GitFolder},
            {"folder inside a bare repository", GitFolderPlace::InsideBareRepository},
            {".git/refs", GitFolderPlace::Refs},
            {"link to .git/objects", GitFolderPlace::LinkToObjects},
            {"folder with a .git of its own inside a bare repository",
             GitFolderPlace::RepositoryInsideBareRepository},
            {"link to a folder with a .git of its own inside a bare repository",
             GitFolderPlace::LinkToRepositoryInsideBareRepository},
            {".git/hooks of a repository whose settings Git cannot read",
             GitFolderPlace::HooksOfUnreadableRepository},
        };
        for (const char* button : {"btnUpdateRepo", "btnCreateRepo"}) {
            for (const auto& [name, place] : places)
                QTest::addRow("%s, %s", button, name) << button << place;
        }
    }

    // Made a repository, a bare repository would publish its settings and
    // hooks, and Git would take the new .git inside it for the repository
    // from then on: every later push to it would land there. A file written
    // into a folder inside a Git folder damages the repository (README.md in
    // refs/ is a broken branch to Git), and Git's own files would be
    // published.
    void refusesAGitFolder()
    {
        QFETCH(QString, button);
        QFETCH(GitFolderPlace, place);
        // publishedFolder returns an empty string when it could not set up the published project,
        // and the check stops the row there.
        const QString published = publishedFolder();
        QVERIFY(!published.isEmpty());
        const QString remote = sandbox->remotePath("alice", "demo");
        QString folder;
        switch (place) {
            case GitFolderPlace::BareRepository:
                // The remote is itself a bare repository.
                folder = remote;
                break;
            case GitFolderPlace::GitFolder:
                folder = published + "/.git";
                break;
            case GitFolderPlace::InsideBareRepository:
                folder = remote + "/hooks";
                break;
            case GitFolderPlace::Refs:
                folder = published + "/.git/refs";
                break;
            case GitFolderPlace::LinkToObjects:
                folder = sandbox->root() + "/objects";
                // The link sits directly in the sandbox root and points into the published
                // repository's object store.
                QVERIFY(QFile::link(published + "/.git/objects", folder));
                break;
            case GitFolderPlace::RepositoryInsideBareRepository:
            case GitFolderPlace::LinkToRepositoryInsideBareRepository:
                // A real repository nested in the bare remote's hooks folder: it has a .git of its
                // own, yet it lies inside a Git folder.
                folder = remote + "/hooks/project";
                QVERIFY(QDir().mkpath(folder));
                QCOMPARE(RunGit(folder, {"init", "--quiet"}).exitCode, 0);
                // Only the linked variant continues past this point; it reuses the nested
                // repository made just above.
                if (place == GitFolderPlace::RepositoryInsideBareRepository) break;
                // The path shows no Git folder above the link.
                folder = sandbox->root() + "/linked";
                QVERIFY(QFile::link(remote + "/hooks/project", folder));
                break;
            case GitFolderPlace::HooksOfUnreadableRepository:
                folder = published + "/.git/hooks";
                // A config Git cannot parse; the next check asserts that Git's own rev-parse query
                // fails, so the expected refusal cannot rest on Git's answer to it.
                WriteFile(published + "/.git/config", "[core\nbroken");
                QVERIFY(RunGit(folder, {"rev-parse", "--is-inside-git-dir"}).exitCode != 0);
                break;
        }
        // Snapshots of the folder's entries and of the remote's refs. Equal values after the click
        // show that nothing was written into the folder and nothing was pushed.
        const QStringList entries = FolderEntries(folder);
        const QByteArray refs = GitOutput(remote, {"for-each-ref"});
        window->chooseFolder(folder);
        fillFields();
        window->setSponsor(true, kSponsorLink);

        const ClickResult result = window->click(qPrintable(button));
        QCOMPARE(result.messages,
                 QStringList{"The chosen folder is the Git folder of a repository (a bare "
                             "repository, or a .git folder), or a folder inside one, which holds "
                             "Git's own files and none of the project's. Please choose the folder "
                             "of the project's files, the one that holds the .git folder."});
        QCOMPARE(FolderEntries(folder), entries);
        QCOMPARE(GitOutput(remote, {"for-each-ref"}), refs);
        // The remote still holds only the first commit it was set up with.
        QCOMPARE(CommitMessages(remote), QList<QByteArray>{"first commit\n"});
    }

    void newRepositoryRefusesADetachedHead_data()
    {
        QTest::addColumn<bool>("mainKept");
        QTest::newRow("main kept") << true;
        QTest::newRow("no main") << false;
    }

    // "git branch -M main" fails on a detached HEAD, after the commit.
    void newRepositoryRefusesADetachedHead()
    {
        QFETCH(bool, mainKept);
        const QString folder = publishedFolder();
        QVERIFY(!folder.isEmpty());
        // Detaches HEAD at the current commit; main still exists in the "main kept" row.
        QCOMPARE(RunGit(folder, {"switch", "--quiet", "--detach"}).exitCode, 0);
        // The row without main deletes it, which Git allows only because HEAD no longer points at
        // it.
        if (!mainKept) QCOMPARE(RunGit(folder, {"branch", "--quiet", "-D", "main"}).exitCode, 0);
        WriteFile(folder + "/hello.txt", "not to be committed\n");
        // The commit HEAD names must be the same after the click, so no commit was made.
        const QByteArray head = GitOutput(folder, {"rev-parse", "HEAD"});
        window->chooseFolder(folder);
        fillFields();
        window->setSponsor(true, kSponsorLink);

        const ClickResult result = window->click("btnCreateRepo");
        QCOMPARE(result.messages,
                 QStringList{"The repository is not on any branch (its HEAD is detached), and "
                             "publishing needs a branch to publish as main. Please switch to a "
                             "branch first, such as main, then try again."});
        QCOMPARE(GitOutput(folder, {"rev-parse", "HEAD"}), head);
        // Empty output means nothing was staged, though hello.txt was changed.
        QCOMPARE(GitOutput(folder, {"diff", "--cached", "--name-only"}), QByteArray());
        // Only .git and hello.txt: neither README.md nor the sponsor file was written.
        QCOMPARE(FolderEntries(folder), QStringList({".git", "hello.txt"}));
    }

    // The message's closing words differ between the two buttons; "again" holds each one's
    // wording.
    void refusesUnresolvedConflicts_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("again");
        QTest::newRow("update") << "btnUpdateRepo"
                                << "update again";
        QTest::newRow("new repository") << "btnCreateRepo"
                                        << "try again";
    }

    // "git add ." would mark the conflicted files resolved, and the commit
    // would publish their conflict markers.
    void refusesUnresolvedConflicts()
    {
        QFETCH(QString, button);
        QFETCH(QString, again);
        const QString folder = publishedFolder();
        QVERIFY(!folder.isEmpty());
        const QString remote = sandbox->remotePath("alice", "demo");
        QVERIFY(pushFromElsewhere("hello.txt", "theirs\n"));
        // The second conflicting file has a blank and a non-ASCII letter, and the message must
        // list it by its real name.
        QVERIFY(pushFromElsewhere("my notes ü.txt", "theirs\n"));
        WriteFile(folder + "/hello.txt", "ours\n");
        WriteFile(folder + "/my notes ü.txt", "ours\n");
        // Our own commit of both files, so the pull below conflicts in both.
        QCOMPARE(RunGit(folder, {"add", "."}).exitCode, 0);
        QCOMPARE(RunGit(folder, {"commit", "--quiet", "-m", "Our change"}).exitCode, 0);
        // Exit code 1 from a merge pull means conflicts; the merge is left in progress with both
        // files unmerged.
        QCOMPARE(RunGit(folder, {"pull", "--quiet", "--no-rebase", "origin", "main"}).exitCode, 1);
        // An untracked file; the unchanged index bytes below show that no "add" reached it.
        WriteFile(folder + "/new.txt", "not to be staged\n");
        const QByteArray index = FileContent(folder + "/.git/index");
        const QByteArray head = GitOutput(folder, {"rev-parse", "HEAD"});
        const QList<QByteArray> published = CommitMessages(remote);
        window->chooseFolder(folder);
        fillFields();
        window->setSponsor(true, kSponsorLink);

        const ClickResult result = window->click(qPrintable(button));
        QCOMPARE(result.messages,
                 QStringList{"Please resolve the merge conflicts in these files first, then " +
                             again + ":\nhello.txt\nmy notes ü.txt"});
        QCOMPARE(FileContent(folder + "/.git/index"), index);
        QCOMPARE(GitOutput(folder, {"rev-parse", "HEAD"}), head);
        // The merge is still in progress: it was neither concluded nor aborted.
        QVERIFY(QFile::exists(folder + "/.git/MERGE_HEAD"));
        QCOMPARE(CommitMessages(remote), published);
        QVERIFY(!QFile::exists(folder + "/.GitHub"));
        QVERIFY(!QFile::exists(folder + "/README.md"));
    }

    void updateRefusesAnotherBranch_data()
    {
        // Each row gives the git arguments that leave the repository off main, and the phrase that
        // the message must use for where it is.
        QTest::addColumn<QStringList>("switchTo");
        QTest::addColumn<QString>("where");
        QTest::newRow("a branch of its own")
            << QStringList{"switch", "--quiet", "-c", "feature"} << "is on branch \"feature\"";
        QTest::newRow("detached HEAD") << QStringList{"switch", "--quiet", "--detach"}
                                       << "is not on any branch (its HEAD is detached)";
    }

    // The commit would go to that branch, and the push of main would report
    // success with the change unpublished.
    void updateRefusesAnotherBranch()
    {
        QFETCH(QStringList, switchTo);
        QFETCH(QString, where);
        const QString folder = publishedFolder();
        QVERIFY(!folder.isEmpty());
        const QString remote = sandbox->remotePath("alice", "demo");
        // Switching with -c creates feature at the current commit, so HEAD's id does not change
        // here, only the branch.
        QCOMPARE(RunGit(folder, switchTo).exitCode, 0);
        WriteFile(folder + "/hello.txt", "not to be staged\n");
        const QByteArray head = GitOutput(folder, {"rev-parse", "HEAD"});
        const QList<QByteArray> published = CommitMessages(remote);
        window->chooseFolder(folder);
        fillFields();
        window->setSponsor(true, kSponsorLink);

        const ClickResult result = window->click("btnUpdateRepo");
        QCOMPARE(result.messages,
                 QStringList{"Update publishes branch main, but the repository " + where +
                             ". Please switch to branch main first, then update "
                             "again."});
        // Nothing staged: the refusal came before any add.
        QCOMPARE(GitOutput(folder, {"diff", "--cached", "--name-only"}), QByteArray());
        QCOMPARE(GitOutput(folder, {"rev-parse", "HEAD"}), head);
        QCOMPARE(CommitMessages(remote), published);
        QVERIFY(!QFile::exists(folder + "/.GitHub"));
    }

    // The field takes a comment of any length, and the longest one that the
    // system can carry reaches Git whole; one character more is refused with
    // the operation's own message, before the sponsor file is written.
    void updateCommentLengths()
    {
        const QString folder = publishedFolder();
        QVERIFY(!folder.isEmpty());
        const QString remote = sandbox->remotePath("alice", "demo");
        // Measured for this folder, since the folder's path shares the command line with the
        // comment.
        const int longest = LongestComment(folder);
        // The search must have found room for a long comment, so that the length-edge checks below
        // test a real limit.
        QVERIFY2(longest > 100000, qPrintable(QString::number(longest)));
        WriteFile(folder + "/hello.txt", "hello again\n");
        window->chooseFolder(folder);
        window->setSponsor(true, kSponsorLink);

        // One character past the limit; the message is checked only by its start, because the rest
        // varies with the length.
        window->type("TextFieldCommit", QString(longest + 1, 'x'));
        const ClickResult refused = window->click("btnUpdateRepo");
        QVERIFY2(refused.messages.size() == 1 &&
                     refused.messages[0].startsWith("The commit comment and the folder's path are "
                                                    "too long for one command line: the command "
                                                    "line would be "),
                 qPrintable(refused.shown()));
        QVERIFY(!QFile::exists(folder + "/.GitHub"));
        // Still only the remote's first commit: nothing was pushed.
        QCOMPARE(CommitMessages(remote).size(), 1);

        // At exactly the limit the same field value reaches Git whole; its commit message is the
        // comment plus Git's closing newline.
        window->type("TextFieldCommit", QString(longest, 'x'));
        const ClickResult committed = window->click("btnUpdateRepo");
        QVERIFY2(committed.showedOne("Git update completed: "), qPrintable(committed.shown()));
        QCOMPARE(CommitMessages(remote).value(0), QByteArray(longest, 'x') + '\n');
    }

    void updateRefusesANul()
    {
        const QString folder = publishedFolder();
        QVERIFY(!folder.isEmpty());
        WriteFile(folder + "/hello.txt", "hello again\n");
        window->chooseFolder(folder);
        window->setSponsor(true, kSponsorLink);
        // The NUL sits between two visible parts, so a check that looked only at the string's end
        // or start would miss it.
        window->type("TextFieldCommit", QString("before") + QChar(0) + "after");
        // 12 = 6 for "before" + 1 NUL + 5 for "after"; the field kept the NUL instead of cutting
        // the text at it.
        QCOMPARE(window->text("TextFieldCommit").size(), 12);

        const ClickResult result = window->click("btnUpdateRepo");
        QCOMPARE(result.messages,
                 QStringList{"The commit comment cannot be passed to Git: it holds "
                             "a NUL character, which no command line can carry. "
                             "Please change it and try again."});
        QVERIFY(!QFile::exists(folder + "/.GitHub"));
        QCOMPARE(CommitMessages(sandbox->remotePath("alice", "demo")).size(), 1);
        // Nothing was staged before the refusal.
        QCOMPARE(GitOutput(folder, {"diff", "--cached", "--name-only"}), QByteArray());
    }

    void newRepositoryRefusesNames_data()
    {
        QTest::addColumn<QString>("repoName");
        QTest::addColumn<QString>("userName");
        QTest::addColumn<QString>("message");
        // The pieces below build each expected message, so rows differ only in the field named and
        // the rule broken.
        const QString repository = "The repository name ";
        const QString user = "The GitHub user name ";
        const QString change = ". Please change it and try again.";
        const QString control = "cannot hold a control character, such as a line break";
        // A leading "../" would point the repository address at another account.
        QTest::newRow("another account's repository")
            << "../bob/demo"
            << "alice" << repository + "cannot hold \"/\"" + change;
        QTest::newRow("backslash") << "a\\b"
                                   << "alice" << repository + "cannot hold \"\\\"" + change;
        QTest::newRow("dot") << "."
                             << "alice" << repository + "cannot be \".\" or \"..\"" + change;
        QTest::newRow("dot dot") << "demo"
                                 << ".." << user + "cannot be \".\" or \"..\"" + change;
        QTest::newRow("line end, which would add lines to README.md")
            << "demo\n# Injected"
            << "alice" << repository + control + change;
        QTest::newRow("tab inside") << "de\tmo"
                                    << "alice" << repository + control + change;
        QTest::newRow("DEL") << "demo"
                             << "al\x7f"
                                "ice"
                             << user + control + change;
        // U+0085 is a C1 control character; the row expects it to count as a control character
        // like the line end.
        QTest::newRow("C1 control") << QString("de") + QChar(0x85) + "mo"
                                    << "alice" << repository + control + change;
        QTest::newRow("query") << "demo?x"
                               << "alice" << repository + "cannot hold \"?\"" + change;
        QTest::newRow("fragment") << "demo#x"
                                  << "alice" << repository + "cannot hold \"#\"" + change;
        QTest::newRow("other host") << "demo"
                                    << "alice@evil.example" << user + "cannot hold \"@\"" + change;
        QTest::newRow("port") << "demo"
                              << "alice:8080" << user + "cannot hold \":\"" + change;
        // Refused on "%" itself, so encoded dots are never decoded into "..".
        QTest::newRow("escape") << "%2e%2e"
                                << "alice" << repository + "cannot hold \"%\"" + change;
        // Both fields are bad here; only the repository name's message is expected.
        QTest::newRow("the repository name is checked first")
            << "a/b"
            << " " << repository + "cannot hold \"/\"" + change;
        // 70000 characters in each name overflow the command line; only the message's fixed start
        // is compared.
        QTest::newRow("too long for one command line")
            << QString(70000, 'r') << QString(70000, 'u')
            << "The folder's path and the names are too long for one command line: the command "
               "line would be ";
    }

    // Nothing is written: no sponsor file, no README.md, no repository.
    void newRepositoryRefusesNames()
    {
        QFETCH(QString, repoName);
        QFETCH(QString, userName);
        QFETCH(QString, message);
        // A fresh folder with one file; the final check expects it to be that file alone.
        const QString folder = sandbox->createFolder("project", {{"hello.txt", "hello\n"}});
        window->chooseFolder(folder);
        window->type("TextFieldRepoName", repoName);
        window->type("TextFieldUserName", userName);
        window->setSponsor(true, kSponsorLink);

        const ClickResult result = window->click("btnCreateRepo");
        QVERIFY2(result.messages.size() == 1 && result.messages[0].startsWith(message),
                 qPrintable(result.shown()));
        // The working state was shown once before the refusal.
        QCOMPARE(result.workingShown, QList<bool>{true});
        QCOMPARE(FolderEntries(folder), QStringList{"hello.txt"});
    }

    // Blanks inside a name stay, in the address and in README.md.
    void newRepositoryKeepsBlanksInsideNames()
    {
        // The remote's name holds a blank, as the trimmed repository name will.
        const QString remote = sandbox->createRemote("alice", "my demo");
        const QString folder = sandbox->createFolder("project", {{"hello.txt", "hello\n"}});
        window->chooseFolder(folder);
        // Blanks at both ends are dropped, while the inner blank is kept, as the README heading
        // below shows.
        window->type("TextFieldRepoName", " my demo ");
        window->type("TextFieldUserName", "alice");

        const ClickResult result = window->click("btnCreateRepo");
        // "main -> main" in Git's push output shows that branch main reached the remote.
        QVERIFY2(result.showedOne("Git says:\n") && result.messages[0].contains("main -> main"),
                 qPrintable(result.shown()));
        QCOMPARE(GitOutput(remote, {"show", "main:README.md"}), QByteArray("# my demo\n"));
    }
};

RAVELOCK_TEST_MAIN(RepositoryRefusalsTest)
#include "test_repository_refusals.moc"
