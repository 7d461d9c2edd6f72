// The main window's operations around Git: the input checks, the sponsor
// file and README.md they write, a failure that ends an operation, the
// folder dialog, the documentation and the Git download link.
#include <QDesktopServices>
#include <QDir>
#include <QScopeGuard>
#include <QUrl>
#include <QtTest>

#include <optional>

#include "framework/runtime/System.h"
#include "support/FileSizeLimit.h"
#include "support/ProgramTest.h"
#include "support/RepositoryTest.h"
#include "support/ScopedSettings.h"
#include "windows/repository/winGitHub.h"

namespace {

// The addresses handed to the system for opening, kept instead of opened
// while it lives.
class OpenedUrls : public QObject {
    Q_OBJECT

public:
    // The opened addresses, in the order they arrived.
    QList<QUrl> urls;

    OpenedUrls()
    {
        // setUrlHandler sends QDesktopServices::openUrl for these schemes to the slot named "open"
        // on this object. The slot must therefore exist under that name as a slot.
        for (const char* scheme : kSchemes) QDesktopServices::setUrlHandler(scheme, this, "open");
    }
    ~OpenedUrls() override
    {
        // Unsetting the handlers on destruction returns later code to the system's normal opening.
        for (const char* scheme : kSchemes) QDesktopServices::unsetUrlHandler(scheme);
    }
    // Copying is deleted because the handlers are registered with this object's address.
    OpenedUrls(const OpenedUrls&) = delete;
    OpenedUrls& operator=(const OpenedUrls&) = delete;

public slots:
    void open(const QUrl& url) { urls << url; }

private:
    static constexpr const char* kSchemes[] = {"file", "http", "https"};
};

// The ways writeFailures breaks the folder, or the limit it runs under, before the click.
enum class Breakage {
    SponsorFolderIsFile,
    SponsorFileIsFolder,
    DiskFull,
    ReadmeDanglingLink,
    SponsorAndReadme
};

constexpr char kSponsorError[] = "Error creating FUNDING.yml file: ";
constexpr char kReadmeError[] = "Could not create README.md: ";
// The CRLF line ending makes a byte-for-byte comparison show that an existing file was left as it
// was.
constexpr char kOldFunding[] = "github: [old-sponsor]\r\n";

// The entries of folder that are some spelling of ".github".
QStringList SponsorFolders(const QString& folder)
{
    // The case-insensitive match counts ".GitHub", ".github" and any other spelling, so a second
    // sponsor folder beside the first would show up.
    return FolderEntries(folder).filter(
        QRegularExpression("^\\.github$", QRegularExpression::CaseInsensitiveOption));
}

}  // namespace

Q_DECLARE_METATYPE(Breakage)

class RepositoryOperationsTest : public RepositoryTest {
    Q_OBJECT

private slots:
    void inputChecks_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<bool>("folderChosen");
        QTest::addColumn<QString>("comment");
        QTest::addColumn<QString>("repoName");
        QTest::addColumn<QString>("userName");
        QTest::addColumn<QString>("message");
        const QString update = "btnUpdateRepo", create = "btnCreateRepo";
        const QString noFolder = "Please select a directory first.";
        // With no folder, the folder message comes first, whatever the comment and names hold.
        QTest::newRow("update, no folder") << update << false << "Change"
                                           << ""
                                           << "" << noFolder;
        QTest::newRow("update, no folder, no comment") << update << false << ""
                                                       << ""
                                                       << "" << noFolder;
        QTest::newRow("update, empty comment") << update << true << ""
                                               << "demo"
                                               << "alice"
                                               << "Please enter a commit message.";
        QTest::newRow("new, no folder") << create << false << ""
                                        << "demo"
                                        << "alice" << noFolder;
        QTest::newRow("new, no folder, no names") << create << false << ""
                                                  << ""
                                                  << "" << noFolder;
        QTest::newRow("new, empty repository name") << create << true << ""
                                                    << ""
                                                    << "alice"
                                                    << "Please enter a repository name.";
        // A name of blanks and tabs is refused like an empty one, whereas the comment of blanks
        // alone in the Git tests is accepted.
        QTest::newRow("new, repository name of blanks") << create << true << ""
                                                        << " \t "
                                                        << "alice"
                                                        << "Please enter a repository name.";
        QTest::newRow("new, empty user name") << create << true << ""
                                              << "demo"
                                              << ""
                                              << "Please enter your GitHub user name.";
        QTest::newRow("new, user name of blanks") << create << true << ""
                                                  << "demo"
                                                  << "   "
                                                  << "Please enter your GitHub user name.";
    }

    // A refused operation writes nothing and runs no Git: the folder is a
    // repository with an untracked file, which any "git add" would stage.
    void inputChecks()
    {
        QFETCH(QString, button);
        QFETCH(bool, folderChosen);
        QFETCH(QString, comment);
        QFETCH(QString, repoName);
        QFETCH(QString, userName);
        QFETCH(QString, message);
        // The folder is a repository with an untracked hello.txt, which any "git add" would stage.
        const QString folder = sandbox->createFolder("project", {{"hello.txt", "hello\n"}});
        QCOMPARE(RunGit(folder, {"init", "--quiet"}).exitCode, 0);
        if (folderChosen) window->chooseFolder(folder);
        window->type("TextFieldCommit", comment);
        window->type("TextFieldRepoName", repoName);
        window->type("TextFieldUserName", userName);
        window->setSponsor(true, "https://sponsor.example/alice");

        const ClickResult result = window->click(qPrintable(button));
        QCOMPARE(result.messages, QStringList{message});
        // Even a refused operation shows the working label once, and hides it before the click
        // returns.
        QCOMPARE(result.workingShown, QList<bool>{true});
        QVERIFY(!window->working());
        // Only .git and hello.txt remain: neither README.md nor a sponsor folder was written.
        QCOMPARE(FolderEntries(folder), QStringList({".git", "hello.txt"}));
        // A freshly initialised repository has no index until something is staged, so an index
        // file here would mean "git add" ran.
        QVERIFY(!QFile::exists(folder + "/.git/index"));
    }

    void sponsorFile_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<bool>("ticked");
        QTest::addColumn<QString>("link");
        QTest::addColumn<QString>("existingFolder");
        QTest::addColumn<QByteArray>("existingFile");
        QTest::addColumn<QString>("expectedFolder");
        QTest::addColumn<QByteArray>("expectedFile");
        const QString update = "btnUpdateRepo", create = "btnCreateRepo";
        const QString link = "https://sponsor.example/alice";
        const QByteArray written = "custom: [\"https://sponsor.example/alice\"]";
        const QByteArray none;
        QTest::newRow("update rewrites") << update << true << link << ".GitHub"
                                         << QByteArray(kOldFunding) << ".GitHub" << written;
        // The link is written inside a YAML double-quoted string. A quote becomes \" and a
        // backslash becomes \\, while the outer blanks are kept: "a"\b is written as \"a\"\\b.
        QTest::newRow("update escapes quote and backslash, keeps blanks")
            << update << true << " https://x.example/?q=\"a\"\\b "
            << "" << none << ".GitHub"
            << QByteArray("custom: [\" https://x.example/?q=\\\"a\\\"\\\\b \"]");
        QTest::newRow("update, empty link")
            << update << true << ""
            << "" << none << ".GitHub" << QByteArray("custom: [\"\"]");
        // An existing lowercase ".github" is used instead of adding a ".GitHub" beside it.
        QTest::newRow("update uses an existing .github")
            << update << true << link << ".github" << QByteArray(kOldFunding) << ".github"
            << written;
        // The new-repository operation keeps an existing FUNDING.yml, whereas the update rewrites
        // it.
        QTest::newRow("new keeps an existing file")
            << create << true << link << ".GitHub" << QByteArray(kOldFunding) << ".GitHub"
            << QByteArray(kOldFunding);
        QTest::newRow("new writes a missing file")
            << create << true << link << "" << none << ".GitHub" << written;
        QTest::newRow("new uses an existing .github")
            << create << true << link << ".github" << none << ".github" << written;
        QTest::newRow("update, unticked") << update << false << link << "" << none << "" << none;
        QTest::newRow("new, unticked") << create << false << link << "" << none << "" << none;
    }

    void sponsorFile()
    {
        QFETCH(QString, button);
        QFETCH(bool, ticked);
        QFETCH(QString, link);
        QFETCH(QString, existingFolder);
        QFETCH(QByteArray, existingFile);
        QFETCH(QString, expectedFolder);
        QFETCH(QByteArray, expectedFile);
        const QString folder = sandbox->createFolder("project", {{"hello.txt", "hello\n"}});
        // Update works only in a repository.
        if (button == "btnUpdateRepo") QCOMPARE(RunGit(folder, {"init", "--quiet"}).exitCode, 0);
        // An empty existingFolder means the row starts without a sponsor folder.
        if (!existingFolder.isEmpty()) QDir(folder).mkdir(existingFolder);
        // isNull tells "no file" (the default-constructed none) apart from a file that exists but
        // is empty.
        if (!existingFile.isNull())
            WriteFile(folder + '/' + existingFolder + "/FUNDING.yml", existingFile);
        window->chooseFolder(folder);
        fillFields();
        window->setSponsor(ticked, link);

        const ClickResult result = window->click(qPrintable(button));
        // Only the files are checked here, so any single Git box, successful or failed, is enough.
        QVERIFY2(result.showedOne("Git "), qPrintable(result.shown()));
        QCOMPARE(SponsorFolders(folder),
                 expectedFolder.isEmpty() ? QStringList() : QStringList{expectedFolder});
        if (!expectedFolder.isEmpty()) {
            // FUNDING.yml is the only entry in the sponsor folder, so nothing else, such as a
            // second file, was left beside it.
            QCOMPARE(FolderEntries(folder + '/' + expectedFolder), QStringList{"FUNDING.yml"});
            QCOMPARE(FileContent(folder + '/' + expectedFolder + "/FUNDING.yml"), expectedFile);
        }
    }

    void writeFailures_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<Breakage>("breakage");
        QTest::addColumn<QStringList>("prefixes");
        const QString update = "btnUpdateRepo", create = "btnCreateRepo";
        QTest::newRow("new: .GitHub is a file") << create << Breakage::SponsorFolderIsFile
                                                << QStringList({kSponsorError, "Git says:\n"});
        QTest::newRow("update: FUNDING.yml is a folder")
            << update << Breakage::SponsorFileIsFolder
            << QStringList({kSponsorError, "Git update failed: "});
        QTest::newRow("update: the disk takes no more")
            << update << Breakage::DiskFull << QStringList({kSponsorError, "Git update failed: "});
        QTest::newRow("new: README.md is a dangling link")
            << create << Breakage::ReadmeDanglingLink << QStringList{kReadmeError};
        QTest::newRow("new: both fail")
            << create << Breakage::SponsorAndReadme << QStringList({kSponsorError, kReadmeError});
    }

    // A failed sponsor file is reported and the operation goes on; a failed
    // README.md is reported and Git does not run. What was there stays whole.
    void writeFailures()
    {
        QFETCH(QString, button);
        QFETCH(Breakage, breakage);
        QFETCH(QStringList, prefixes);
        const QString folder = sandbox->createFolder("project", {{"hello.txt", "hello\n"}});
        if (button == "btnUpdateRepo") QCOMPARE(RunGit(folder, {"init", "--quiet"}).exitCode, 0);
        const QString sponsorFolder = folder + "/.GitHub";
        // The link's target lies in another folder and does not exist, so README.md in the project
        // is a dangling link.
        const QString elsewhere = sandbox->createFolder("elsewhere") + "/README.md";
        if (breakage == Breakage::SponsorFolderIsFile || breakage == Breakage::SponsorAndReadme) {
            WriteFile(sponsorFolder, "not a folder");
        }
        if (breakage == Breakage::SponsorFileIsFolder)
            WriteFile(sponsorFolder + "/FUNDING.yml/inner", "kept");
        if (breakage == Breakage::DiskFull) WriteFile(sponsorFolder + "/FUNDING.yml", kOldFunding);
        if (breakage == Breakage::ReadmeDanglingLink || breakage == Breakage::SponsorAndReadme) {
            QVERIFY(QFile::link(elsewhere, folder + "/README.md"));
        }
        window->chooseFolder(folder);
        fillFields();
        window->setSponsor(true, "https://sponsor.example/alice");

        ClickResult result;
        {
            // The limit exists only during the click and only in the DiskFull row, so the checks
            // afterwards read the files without it.
            std::optional<FileSizeLimit> limit;
            if (breakage == Breakage::DiskFull) limit.emplace(8);
            result = window->click(qPrintable(button));
        }
        // The boxes appear in the order of prefixes, and each must carry a reason after its
        // prefix.
        QVERIFY2(result.messages.size() == prefixes.size(), qPrintable(result.shown()));
        for (qsizetype i = 0; i < prefixes.size(); ++i) {
            QVERIFY2(result.messages[i].startsWith(prefixes[i]), qPrintable(result.shown()));
            QVERIFY2(result.messages[i].size() > prefixes[i].size(), "the reason is missing");
        }
        QVERIFY(!window->working());
        // A README.md failure stops the operation before Git, so for the new repository .git
        // exists exactly when no README error was reported.
        const bool gitRan = !prefixes.contains(kReadmeError);
        if (button == "btnCreateRepo") QCOMPARE(QFile::exists(folder + "/.git"), gitRan);

        // Written through the link, README.md would land outside the folder.
        QVERIFY(!QFile::exists(elsewhere));
        // Whatever stood in the way is left whole: nothing was overwritten, cut short or removed.
        switch (breakage) {
            case Breakage::SponsorFolderIsFile:
            case Breakage::SponsorAndReadme:
                QCOMPARE(FileContent(sponsorFolder), QByteArray("not a folder"));
                break;
            case Breakage::SponsorFileIsFolder:
                QCOMPARE(FolderEntries(sponsorFolder), QStringList{"FUNDING.yml"});
                QCOMPARE(FileContent(sponsorFolder + "/FUNDING.yml/inner"), QByteArray("kept"));
                break;
            case Breakage::DiskFull:
                QCOMPARE(FolderEntries(sponsorFolder), QStringList{"FUNDING.yml"});
                QCOMPARE(FileContent(sponsorFolder + "/FUNDING.yml"), QByteArray(kOldFunding));
                break;
            case Breakage::ReadmeDanglingLink:
                // The sponsor file written before stays.
                QCOMPARE(FileContent(sponsorFolder + "/FUNDING.yml"),
                         QByteArray("custom: [\"https://sponsor.example/alice\"]"));
                break;
        }
    }

    void existingReadmeIsKept()
    {
        // CRLF and no title line: the file must be kept byte for byte, both on disk and in the
        // commit.
        const QByteArray readme = "My own words\r\nno title\n";
        const QString folder = sandbox->createFolder("project", {{"README.md", readme}});
        window->chooseFolder(folder);
        fillFields();
        const ClickResult result = window->click("btnCreateRepo");
        QVERIFY2(result.showedOne("Git says:\n"), qPrintable(result.shown()));
        QCOMPARE(FileContent(folder + "/README.md"), readme);
        QCOMPARE(GitOutput(folder, {"show", "HEAD:README.md"}), readme);
    }

    // The chosen folder goes once Git has been asked about it, so the sponsor
    // folder cannot be made there.
    void failureHidesTheWorkingLabelBeforeItsReport()
    {
        const QString folder = sandbox->createFolder("project");
        QVERIFY(QDir().mkpath(sandbox->root() + "/removing"));
        // The wrapper runs the real git with the same arguments, then deletes the folder Git ran
        // in, and exits with Git's status.
        WriteScript(sandbox->root() + "/removing/git",
                    "'" + QByteArray::fromStdString(System::FindProgram("git")) +
                        "' \"$@\"\nstatus=$?\nrm -rf \"$PWD\"\nexit $status\n");
        // The wrapper's folder goes first on PATH, so the program finds it before the real git.
        // ScopedVariable keeps the change to this scope.
        const ScopedVariable path("PATH",
                                  (sandbox->root() + "/removing:").toUtf8() + qgetenv("PATH"));
        window->chooseFolder(folder);
        fillFields();
        window->setSponsor(true, "https://sponsor.example/alice");

        // The folder is made again before each press, and the second press checks that the window
        // still works after the first failure.
        for (int press = 1; press <= 2; ++press) {
            QVERIFY(QDir().mkpath(folder));
            const ClickResult result = window->click("btnCreateRepo");
            QVERIFY2(result.showedOne("An exception of class IOException was not handled."),
                     qPrintable(result.shown()));
            // workingShown is false: the working label was already hidden when the report
            // appeared.
            QCOMPARE(result.workingShown, QList<bool>{false});
            QVERIFY(!window->working());
        }
        QVERIFY(!QFile::exists(folder));
    }

    void folderDialog()
    {
        const QString title = "Select a Git Repository";
        const QString first = sandbox->createFolder("first");
        // Choosing an empty folder, as a cancelled dialog does, leaves the path, drive and field
        // empty.
        QCOMPARE(window->chooseFolder({}), QStringList{title});
        QVERIFY(window->program().repoPath.empty());
        QVERIFY(window->program().driveLetter.empty());
        QCOMPARE(window->text("TextField1"), QString());

        QCOMPARE(window->chooseFolder(first), QStringList{title});
        // repoPath is kept with native separators, while the text field shows the folder as it was
        // chosen.
        const std::string path = QDir::toNativeSeparators(first).toStdString();
        QCOMPARE(window->program().repoPath, path);
        QCOMPARE(window->program().driveLetter, path.substr(0, 2));
        QCOMPARE(window->text("TextField1"), first);

        // A later cancel keeps the earlier choice rather than clearing it.
        QCOMPARE(window->chooseFolder({}), QStringList{title});
        QCOMPARE(window->program().repoPath, path);
        QCOMPARE(window->program().driveLetter, path.substr(0, 2));
        QCOMPARE(window->text("TextField1"), first);
    }

    void documentation_data()
    {
        QTest::addColumn<bool>("besideExecutable");
        QTest::newRow("beside the executable") << true;
        QTest::newRow("only in the current folder and the project folder") << false;
    }

    void documentation()
    {
        QFETCH(bool, besideExecutable);
        const QString beside = QCoreApplication::applicationDirPath() + "/Documentation.pdf";
        // A Documentation.pdf beside the executable would make the "not found" row pass or fail
        // for the wrong reason, and removing it would delete a file the test does not own.
        if (QFile::exists(beside))
            QSKIP("a Documentation.pdf that is not this test's lies beside it");
        // The chosen folder and the current folder both hold a Documentation.pdf. The second row
        // shows that neither one is used.
        const QString folder =
            sandbox->createFolder("project", {{"Documentation.pdf", "%PDF-1.4"}});
        window->chooseFolder(folder);
        ClickResult result;
        OpenedUrls opened;
        {
            const ScopedCurrentFolder current(folder);
            if (besideExecutable) WriteFile(beside, "%PDF-1.4");
            // The scope guard deletes the file beside the executable when the block ends, even if
            // the click fails.
            const auto removeBeside = qScopeGuard([&] {
                if (besideExecutable) QFile::remove(beside);
            });
            result = window->click("btnDocumentation");
        }
        if (besideExecutable) {
            QCOMPARE(result.messages, QStringList());
            QCOMPARE(opened.urls, QList<QUrl>{QUrl::fromLocalFile(beside)});
        } else {
            QCOMPARE(result.messages, QStringList{"The documentation file could not be found."});
            QCOMPARE(opened.urls, QList<QUrl>());
        }
    }

    void downloadLink()
    {
        OpenedUrls opened;
        const ClickResult result = window->click("lblLink");
        QCOMPARE(result.messages, QStringList());
        // The download page is handed to the system to open, and no box is shown.
        QCOMPARE(opened.urls, QList<QUrl>{QUrl("https://git-scm.com/downloads")});
    }
};

RAVELOCK_TEST_MAIN(RepositoryOperationsTest)
#include "test_repository_operations.moc"
