// Both Git operations through the real main window, on Windows' cmd.exe,
// with a stand-in git.exe first on PATH, in a folder whose path has blanks
// and parentheses, that records what it was given
// (tests/platform-windows/git_stand_in.cpp): comments, names and folders full of
// cmd.exe's own characters reach Git unchanged and in the chosen folder,
// and README.md and the sponsor file hold what was typed; a folder longer
// than cmd.exe can enter is refused before anything is written or run. The
// Linux side, against real Git, is tests/windows/repository/test_repository_*.cpp.
//
// Wine's cmd.exe differs from Windows' in two ways that these tests leave to
// the table tests of the lines (tests/windows/repository/test_git_command_lines.cpp): it expands
// %name% even where a caret stands before each percent sign, so no text here
// holds a pair of them, but for a folder's name whose cd is to fail; and it
// goes on after a failure at && and || alike, so under Wine every Git
// command of a line runs, and only a failure of the line's last command
// shows as the line's failure. Wine's cmd.exe also takes a network folder
// as its current folder, which Windows' does not: that a network folder is
// entered by pushd alone shows only in the tables.
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include "StandInGit.h"
#include "support/GitSandbox.h"
#include "support/ProgramTest.h"
#include "support/RepositoryWindow.h"

namespace {

const QString kSponsorLink = QStringLiteral("https://example.com/Ärger?a=1&b=\"2\"\\");
const QByteArray kFundingFile = "custom: [\"https://example.com/Ärger?a=1&b=\\\"2\\\"\\\\\"]";

// Where a row's folder lies: in the temporary folder, while the test runs
// in its own build folder, or the other way round (under Wine the first is
// on drive C: and the second on drive Z:); or it is the root of a spare
// drive (RAVELOCK_SPARE_DRIVE, from tests/platform-windows/wine_drives.sh), its path
// ending in a backslash; or it is on a network share (RAVELOCK_NETWORK_SHARE,
// from the same script).
enum class Place { Temporary, BuildFolder, DriveRoot, Network };

QString Native(const QString& path)
{
    return QDir::toNativeSeparators(path);
}

// The drive of a path, such as "C:".
QString DriveOf(const QString& path)
{
    return Native(QDir(path).absolutePath()).left(2).toUpper();
}

}  // namespace

Q_DECLARE_METATYPE(Place)

class TestRepositoryWindows : public QObject {
    Q_OBJECT

    std::unique_ptr<RepositoryWindow> window;
    std::unique_ptr<StandInGit> git;
    std::unique_ptr<QTemporaryDir> place;

    // A new folder of that name at the place, with the program's working
    // folder on another drive; the empty text, after skipping, where the
    // place cannot be had.
    QString folderAt(Place where, const QString& name, bool repository)
    {
        if (where == Place::DriveRoot) return spareDriveRoot(repository);
        if (where == Place::Network) return networkFolder(name, repository);
        const QString temporary = QDir::tempPath();
        const QString build = QCoreApplication::applicationDirPath();
        const QString base = where == Place::Temporary ? temporary : build;
        const QString other = where == Place::Temporary ? build : temporary;
        place = std::make_unique<QTemporaryDir>(base + "/XXXXXX");
        const QString folder = place->filePath(name);
        if (!QDir().mkpath(repository ? folder + "/.git" : folder)) return {};
        QDir::setCurrent(other);
        if (DriveOf(base) == DriveOf(other)) {
            QTest::qSkip(qPrintable("the temporary folder and the build folder are both on " +
                                    DriveOf(base)),
                         __FILE__, __LINE__);
            return {};
        }
        return folder;
    }

    // The spare drive's root, emptied, as the place of a folder.
    QString spareDriveRoot(bool repository)
    {
        const QString root = emptied("RAVELOCK_SPARE_DRIVE", "spare drive") + '/';
        if (root == "/" || (repository && !QDir(root).mkdir(".git"))) return {};
        QDir::setCurrent(QDir::tempPath());
        return root;
    }

    // A new folder of that name on the network share, emptied.
    QString networkFolder(const QString& name, bool repository)
    {
        const QString share = emptied("RAVELOCK_NETWORK_SHARE", "network share");
        if (share.isEmpty()) return {};
        const QString folder = Native(share + '/' + name);
        if (!QDir().mkpath(repository ? folder + "/.git" : folder)) return {};
        QDir::setCurrent(QDir::tempPath());
        return folder;
    }

    // The folder that the variable names, emptied; the empty text, after
    // skipping, when there is none.
    QString emptied(const char* variable, const char* what)
    {
        const QString root = qEnvironmentVariable(variable);
        if (root.isEmpty() || !QDir(root).exists()) {
            QTest::qSkip(qPrintable(QString("no ") + what +
                                    ": tests/platform-windows/wine_drives.sh makes one under Wine"),
                         __FILE__, __LINE__);
            return {};
        }
        QDir folder(root);
        for (const QString& entry : FolderEntries(root)) {
            QFileInfo(folder, entry).isDir() ? QDir(folder.filePath(entry)).removeRecursively()
                                             : folder.remove(entry);
        }
        return root;
    }

    // A new folder whose path, as Windows counts it, is length characters
    // long, in a temporary folder; a repository for an update.
    QString folderOfLength(int length, bool repository)
    {
        place = std::make_unique<QTemporaryDir>(QDir::tempPath() + "/XXXXXX");
        QString folder = Native(place->path());
        // No name longer than the file systems under Wine take.
        while (folder.size() < length) {
            folder += '\\' + QString(std::min<qsizetype>(length - folder.size() - 1, 200), 'p');
        }
        if (folder.size() != length || !QDir().mkpath(repository ? folder + "/.git" : folder))
            return {};
        return folder;
    }

    // Every run was the stand-in's, in the folder; the runs of the subcommand.
    QList<QStringList> runsOf(const QString& subcommand, const QString& folder) const
    {
        QList<QStringList> found;
        for (const GitRun& run : git->runs()) {
            if (run.program != git->program() || run.folder != Native(folder)) {
                QTest::qFail(qPrintable(run.program + " ran in " + run.folder), __FILE__, __LINE__);
                return {};
            }
            if (run.arguments.value(0) == subcommand) found << run.arguments;
        }
        return found;
    }

private slots:
    void initTestCase()
    {
        git = std::make_unique<StandInGit>(QCoreApplication::applicationDirPath());
        window = std::make_unique<RepositoryWindow>();
    }

    void init()
    {
        window->reset();
        git->clear();
    }

    void cleanup()
    {
        QDir::setCurrent(QCoreApplication::applicationDirPath());
        place.reset();
        qunsetenv("RAVELOCK_GIT_FAIL");
    }

    void update_data()
    {
        QTest::addColumn<QString>("comment");
        QTest::addColumn<QString>("folderName");
        QTest::addColumn<Place>("where");
        QTest::newRow("blanks at the ends") << "  two blanks each side  "
                                            << "project" << Place::Temporary;
        QTest::newRow("quotes") << "say \"hi\" and \"\""
                                << "project" << Place::Temporary;
        QTest::newRow("cmd's own characters") << "& | < > ^ ( ) ! ^^ &&"
                                              << "project" << Place::Temporary;
        QTest::newRow("a trailing backslash") << "C:\\Program Files\\"
                                              << "project" << Place::Temporary;
        QTest::newRow("a lone percent sign") << "100% sure"
                                             << "project" << Place::Temporary;
        QTest::newRow("non-ASCII") << "Ärger 日本語 🎉"
                                   << "project" << Place::Temporary;
        QTest::newRow("folder with & and blanks") << "Change"
                                                  << "a & b  c" << Place::Temporary;
        QTest::newRow("folder with cmd's characters") << "Change"
                                                      << "x^(1)! y" << Place::Temporary;
        QTest::newRow("non-ASCII folder") << "Change"
                                          << "Ärger 日本" << Place::Temporary;
        QTest::newRow("folder with & and blanks on the build folder's drive")
            << "Change"
            << "a & b  c" << Place::BuildFolder;
        QTest::newRow("the root of a drive") << "Change" << QString() << Place::DriveRoot;
        // Wine's cmd.exe expands %OS% whatever the carets say, so its cd
        // fails and the line goes on, with Git where cmd.exe started.
        QTest::newRow("a folder that Wine's cmd.exe cannot change into")
            << "Change"
            << "a%OS%b" << Place::Temporary;
    }
    void update()
    {
        QFETCH(QString, comment);
        QFETCH(QString, folderName);
        QFETCH(Place, where);
        const QString folder = folderAt(where, folderName, true);
        if (folder.isEmpty()) return;
        window->chooseFolder(folder);
        window->type("TextFieldCommit", comment);
        window->setSponsor(true, kSponsorLink);
        const ClickResult shown = window->click("btnUpdateRepo");
        QVERIFY2(shown.showedOne("Git update completed: "), qPrintable(shown.shown()));
        const QList<QStringList> commits = runsOf("commit", folder);
        QCOMPARE(commits, (QList<QStringList>{{"commit", "-m", comment}}));
        for (const char* step : {"add", "pull", "push"}) {
            QVERIFY2(!runsOf(step, folder).isEmpty(), step);
        }
        QCOMPARE(FileContent(QDir(folder).filePath(".GitHub/FUNDING.yml")), kFundingFile);
    }

    void newRepository_data()
    {
        QTest::addColumn<QString>("repositoryName");
        QTest::addColumn<QString>("userName");
        QTest::addColumn<QString>("folderName");
        QTest::addColumn<Place>("where");
        QTest::newRow("plain") << "demo"
                               << "alice"
                               << "project" << Place::Temporary;
        QTest::newRow("blanks at the ends") << "  demo  "
                                            << " alice  "
                                            << "project" << Place::Temporary;
        QTest::newRow("quotes and cmd's own characters") << "my \"repo\" & | < > ^ ( ) !"
                                                         << "a&b"
                                                         << "project" << Place::Temporary;
        QTest::newRow("non-ASCII") << "Ärger-日本 🎉"
                                   << "zoë"
                                   << "project" << Place::Temporary;
        QTest::newRow("folder with & and blanks") << "demo"
                                                  << "alice"
                                                  << "a & b  c" << Place::Temporary;
        QTest::newRow("non-ASCII folder on the build folder's drive")
            << "demo"
            << "alice"
            << "Ärger 日本" << Place::BuildFolder;
        QTest::newRow("the root of a drive") << "demo"
                                             << "alice" << QString() << Place::DriveRoot;
        // Only here: Wine's cmd.exe runs what follows || after a success
        // too, so every line in a network folder ends with popd's failure,
        // which an update reads as its own.
        QTest::newRow("a network folder") << "demo"
                                          << "alice"
                                          << "a & b  c" << Place::Network;
        QTest::newRow("a folder that Wine's cmd.exe cannot change into")
            << "demo"
            << "alice"
            << "a%OS%b" << Place::Temporary;
    }
    void newRepository()
    {
        QFETCH(QString, repositoryName);
        QFETCH(QString, userName);
        QFETCH(QString, folderName);
        QFETCH(Place, where);
        const QString folder = folderAt(where, folderName, false);
        if (folder.isEmpty()) return;
        window->chooseFolder(folder);
        window->type("TextFieldRepoName", repositoryName);
        window->type("TextFieldUserName", userName);
        window->setSponsor(true, kSponsorLink);
        const ClickResult shown = window->click("btnCreateRepo");
        QVERIFY2(shown.showedOne("Git says:"), qPrintable(shown.shown()));
        // Git's output, in UTF-8, shows as it was printed.
        QVERIFY2(shown.messages[0].contains("Initialized empty Git repository in " +
                                            QDir(folder).filePath(".git/")),
                 qPrintable(shown.shown()));
        const QString address =
            "https://github.com/" + userName.trimmed() + '/' + repositoryName.trimmed() + ".git";
        QCOMPARE(runsOf("init", folder).size(), 1);
        QCOMPARE(runsOf("commit", folder), (QList<QStringList>{{"commit", "-m", "first commit"}}));
        // Under Wine both the change of an origin and the addition of one run,
        // after the question whether there is one.
        const QList<QStringList> remotes = runsOf("remote", folder);
        QVERIFY(!remotes.isEmpty());
        for (const QStringList& remote : remotes) {
            if (remote.value(1) != "get-url") QCOMPARE(remote.last(), address);
        }
        QCOMPARE(runsOf("push", folder),
                 (QList<QStringList>{{"push", "-u", "origin", "refs/heads/main:refs/heads/main"}}));
        QCOMPARE(FileContent(QDir(folder).filePath("README.md")),
                 "# " + repositoryName.trimmed().toUtf8() + "\r\n");
        QCOMPARE(FileContent(QDir(folder).filePath(".GitHub/FUNDING.yml")), kFundingFile);
    }

    // cmd.exe's current folder takes at most 258 characters (Wine's 259,
    // and a longer path makes its cd fail, and the line go on): a longer
    // folder is refused before anything is written or run, and the longest
    // works.
    void folderLength_data()
    {
        QTest::addColumn<QByteArray>("button");
        QTest::addColumn<int>("length");
        QTest::addColumn<QString>("result");
        const QString refused =
            "The chosen folder cannot be entered by the command interpreter "
            "that runs Git: its path is %1 characters long, and cmd.exe "
            "enters a folder of at most 258.";
        for (const char* button : {"btnUpdateRepo", "btnCreateRepo"}) {
            const QString done =
                button == QByteArray("btnUpdateRepo") ? "Git update completed: " : "Git says:";
            QTest::addRow("%s, 258 characters", button) << QByteArray(button) << 258 << done;
            QTest::addRow("%s, 259 characters", button)
                << QByteArray(button) << 259 << refused.arg(259);
            QTest::addRow("%s, 300 characters", button)
                << QByteArray(button) << 300 << refused.arg(300);
        }
    }
    void folderLength()
    {
        QFETCH(QByteArray, button);
        QFETCH(int, length);
        QFETCH(QString, result);
        const bool update = button == "btnUpdateRepo";
        const QString folder = folderOfLength(length, update);
        QVERIFY(!folder.isEmpty());
        window->chooseFolder(folder);
        window->type("TextFieldCommit", "Change");
        window->type("TextFieldRepoName", "demo");
        window->type("TextFieldUserName", "alice");
        window->setSponsor(true, kSponsorLink);
        const ClickResult shown = window->click(button.constData());
        QVERIFY2(shown.showedOne(result), qPrintable(shown.shown()));
        if (length > 258) {
            QCOMPARE(git->runs().size(), 0);
            QCOMPARE(FolderEntries(folder), update ? QStringList{".git"} : QStringList());
        } else {
            QVERIFY(!runsOf("push", folder).isEmpty());
        }
    }

    // A push that Git refuses reads as a failure, with Git's words. It is
    // the line's last command: under Wine the failure of an earlier one
    // would not end the line.
    void failedPush()
    {
        const QString folder = folderAt(Place::Temporary, "project", true);
        if (folder.isEmpty()) return;
        qputenv("RAVELOCK_GIT_FAIL", "push");
        window->chooseFolder(folder);
        window->type("TextFieldCommit", "Change");
        const ClickResult shown = window->click("btnUpdateRepo");
        QVERIFY2(shown.showedOne("Git update failed: "), qPrintable(shown.shown()));
        QVERIFY2(shown.messages[0].contains("error: push failed"), qPrintable(shown.shown()));
    }
};

RAVELOCK_TEST_MAIN(TestRepositoryWindows)
#include "test_repository_windows.moc"
