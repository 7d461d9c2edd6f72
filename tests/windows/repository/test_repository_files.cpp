// What the operations write into the chosen folder, end to end through the
// window and real Git: a sponsor file that reads back as typed, nothing ever
// written through a link to outside the folder, and nothing left behind by a
// write that failed.
//
// winGitHub.h comes first and the mode is then named at global scope: the
// window's header must declare no mode of its own beside the sponsor file's.
#include "windows/repository/winGitHub.h"
using ravelock::SponsorFileMode;

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <cerrno>
#include <cstring>

#include "support/FileSizeLimit.h"
#include "support/FolderSnapshot.h"
#include "support/GitSandbox.h"
#include "support/ProgramTest.h"
#include "support/RepositoryTest.h"

namespace {

// What a strict YAML reader (libyaml, through PyYAML) reads from content: the
// one text of the list under "custom", as UTF-8; or why it cannot.
struct YamlReading {
    bool ok = false;
    QByteArray text;
    QByteArray errors;
};

YamlReading ReadFundingFile(const QByteArray& content)
{
    static const char kReader[] = R"(
import sys, yaml
loader = getattr(yaml, "CSafeLoader", yaml.SafeLoader)
data = yaml.load(open(sys.argv[1], "rb"), Loader=loader)
if set(data) != {"custom"} or len(data["custom"]) != 1 or not isinstance(data["custom"][0], str):
    sys.exit("not one custom text: %r" % (data,))
sys.stdout.buffer.write(data["custom"][0].encode("utf-8"))
)";
    QTemporaryDir folder;
    const QString file = folder.filePath("FUNDING.yml");
    WriteFile(file, content);
    QProcess python;
    python.start("python3", {"-c", kReader, file});
    python.waitForFinished(30000);
    return {python.exitStatus() == QProcess::NormalExit && python.exitCode() == 0,
            python.readAllStandardOutput(), python.readAllStandardError()};
}

constexpr char kSponsorError[] = "Error creating FUNDING.yml file: ";
constexpr char kReadmeError[] = "Could not create README.md: ";
constexpr char kLink[] = "https://sponsor.example/alice";

QString LinkRefused(const QString& name)
{
    return '"' + name + "\" is a link, and files are never written through a link.";
}

// The paths of branch main that are symbolic links, with where they lead.
QMap<QString, QByteArray> TrackedLinks(const QString& repository)
{
    QMap<QString, QByteArray> links;
    for (const QByteArray& line : GitOutput(repository, {"ls-tree", "-r", "main"}).split('\n')) {
        if (!line.startsWith("120000 ")) continue;
        const QString path = QString::fromUtf8(line.mid(line.indexOf('\t') + 1));
        links[path] = GitOutput(repository, {"show", "main:" + path});
    }
    return links;
}

}  // namespace

class RepositoryFilesTest : public RepositoryTest {
    Q_OBJECT

    // A folder with hello.txt that is ready for the button: published to
    // alice/demo for an update, a plain folder with alice/demo waiting for a
    // new repository. The links (path in the folder -> target) are in it, and
    // for an update committed and pushed.
    QString folderFor(const QString& button, const QMap<QString, QString>& links)
    {
        const bool update = button == "btnUpdateRepo";
        const QString folder = update ? publishedFolder() : sandbox->createFolder("project");
        if (!update) {
            sandbox->createRemote("alice", "demo");
            WriteFile(folder + "/hello.txt", "hello\n");
        }
        for (auto link = links.cbegin(); link != links.cend(); ++link) {
            QDir().mkpath(QFileInfo(folder + '/' + link.key()).path());
            if (!QFile::link(link.value(), folder + '/' + link.key())) return {};
        }
        if (update && !links.isEmpty()) {
            for (const QStringList& step :
                 {QStringList{"add", "-A"}, QStringList{"commit", "--quiet", "-m", "links"},
                  QStringList{"push", "--quiet", "origin", "main"}}) {
                if (RunGit(folder, step).exitCode != 0) return {};
            }
        }
        WriteFile(folder + "/hello.txt", "hello again\n");
        return folder;
    }

    // Chooses folder and fills every field, with "Add Sponsor" ticked.
    void prepare(const QString& folder)
    {
        window->chooseFolder(folder);
        fillFields();
        window->setSponsor(true, kLink);
    }

    // Clicks the button while no file may grow beyond four bytes.
    ClickResult clickOnFullDisk(const char* button)
    {
        const FileSizeLimit limit(4);
        return window->click(button);
    }

private slots:
    void readsBackAsTyped_data()
    {
        QTest::addColumn<QByteArray>("link");
        QTest::newRow("plain address") << QByteArray("https://sponsor.example/alice");
        QTest::newRow("empty") << QByteArray("");
        QTest::newRow("quote, backslash, blanks at the ends")
            << QByteArray(" https://x.example/?q=\"a\"\\b ");
        QTest::newRow("pasted with a line end") << QByteArray("https://x.example/\n");
        QTest::newRow("CR LF, CR and LF inside") << QByteArray("a\r\nb\rc\nd");
        QTest::newRow("tabs") << QByteArray("\ta\t\tb\t");
        QTest::newRow("NUL") << QByteArray("a\0b", 3);
        QTest::newRow("U+0001, escape, U+001F, DEL") << QByteArray("\x01\x1b\x1f\x7f");
        QTest::newRow("C1 controls and NEL") << QByteArray("a\u0080b\u0085c\u009f");
        QTest::newRow("line and paragraph separators") << QByteArray("a\u2028b\u2029c");
        QTest::newRow("byte order mark, non-characters") << QByteArray("\ufeffa\ufffe\uffff");
        QTest::newRow("YAML's own characters")
            << QByteArray("- ? : , [ ] { } # & * ! | > ' % @ ` \\x41 \\u0041 '' \"\"");
        QTest::newRow("other scripts, emoji, no-break space")
            << QByteArray("Ärger 日本 🎉\u00a0\u200b\ufffd");
        QTest::newRow("blanks around a line end") << QByteArray("a  \n  b \\ \n");
    }

    void readsBackAsTyped()
    {
        QFETCH(QByteArray, link);
        const QByteArray content =
            QByteArray::fromStdString(ravelock::FundingFileContent(link.toStdString()));
        QVERIFY2(content.startsWith("custom: [\"") && content.endsWith("\"]"), content);
        // One line: every line end went into an escape.
        QVERIFY2(!content.contains('\n') && !content.contains('\r'), content);
        const YamlReading reading = ReadFundingFile(content);
        QVERIFY2(reading.ok, content + "\n" + reading.errors);
        QCOMPARE(reading.text, link);
    }

    // As pasted, with a line end and a tab: GitHub's copy reads back whole.
    void pushedFileReadsBackAsTyped()
    {
        const QString folder = folderFor("btnUpdateRepo", {});
        QVERIFY(!folder.isEmpty());
        prepare(folder);
        const QByteArray link = "\thttps://sponsor.example/alice\r\n";
        window->setSponsor(true, QString::fromUtf8(link));
        const ClickResult result = window->click("btnUpdateRepo");
        QVERIFY2(result.showedOne("Git update completed: "), qPrintable(result.shown()));
        const QString remote = sandbox->remotePath("alice", "demo");
        const YamlReading reading =
            ReadFundingFile(GitOutput(remote, {"show", "main:.GitHub/FUNDING.yml"}));
        QVERIFY2(reading.ok, reading.errors);
        QCOMPARE(reading.text, link);
    }

    void linksAreNotFollowed_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("link");
        QTest::addColumn<QString>("target");
        const QString update = "btnUpdateRepo", create = "btnCreateRepo";
        const QString file = ".GitHub/FUNDING.yml";
        QTest::newRow("update: FUNDING.yml leads to a file outside")
            << update << file << "outside/dir/FUNDING.yml";
        QTest::newRow("update: FUNDING.yml leads nowhere") << update << file << "outside/new.yml";
        QTest::newRow("update: .github leads to a folder outside") << update << ".github"
                                                                   << "outside/dir";
        QTest::newRow("new: .github leads to a folder outside") << create << ".github"
                                                                << "outside/dir";
        QTest::newRow("new: .GitHub leads nowhere") << create << ".GitHub"
                                                    << "outside/new";
        QTest::newRow("new: FUNDING.yml leads to a file outside")
            << create << file << "outside/dir/FUNDING.yml";
    }

    // The link is reported as the sponsor file's failure, nothing outside the
    // folder changes, and the operation goes on: Git publishes the folder as
    // it is, the link as a link.
    void linksAreNotFollowed()
    {
        QFETCH(QString, button);
        QFETCH(QString, link);
        QFETCH(QString, target);
        const QString outside = sandbox->root() + "/outside";
        WriteFile(outside + "/dir/FUNDING.yml", "theirs");
        const QString targetPath = sandbox->root() + '/' + target;
        const QString folder = folderFor(button, {{link, targetPath}});
        QVERIFY(!folder.isEmpty());
        const auto outsideBefore = FolderSnapshot(outside);
        prepare(folder);
        const ClickResult result = window->click(qPrintable(button));
        const QString done = button == "btnUpdateRepo" ? "Git update completed: " : "Git says:\n";
        QVERIFY2(result.messages.size() == 2, qPrintable(result.shown()));
        QCOMPARE(result.messages[0], kSponsorError + LinkRefused(link.section('/', -1)));
        QVERIFY2(result.messages[1].startsWith(done), qPrintable(result.shown()));
        QCOMPARE(FolderSnapshot(outside), outsideBefore);

        const QString remote = sandbox->remotePath("alice", "demo");
        QCOMPARE(GitOutput(remote, {"show", "main:hello.txt"}), QByteArray("hello again\n"));
        QCOMPARE(TrackedLinks(remote), (QMap<QString, QByteArray>{{link, targetPath.toUtf8()}}));
        QStringList tracked{link, "hello.txt"};
        if (button == "btnCreateRepo") tracked << "README.md";
        tracked.sort();
        QCOMPARE(TrackedFiles(remote), tracked);
    }

    // README.md that leads nowhere: refused, and Git does not run. One that
    // leads to a file is the user's own README.md and stays.
    void readmeLinks()
    {
        const QString outside = sandbox->root() + "/outside";
        WriteFile(outside + "/README.md", "theirs\n");
        const QString folder = folderFor("btnCreateRepo", {{"README.md", outside + "/gone.md"}});
        QVERIFY(!folder.isEmpty());
        window->chooseFolder(folder);
        fillFields();
        ClickResult result = window->click("btnCreateRepo");
        QCOMPARE(result.messages, QStringList{kReadmeError + LinkRefused("README.md")});
        QCOMPARE(FolderEntries(outside), QStringList{"README.md"});
        QVERIFY(!QFile::exists(folder + "/.git"));

        QVERIFY(QFile::remove(folder + "/README.md"));
        QVERIFY(QFile::link(outside + "/README.md", folder + "/README.md"));
        result = window->click("btnCreateRepo");
        QVERIFY2(result.showedOne("Git says:\n"), qPrintable(result.shown()));
        QCOMPARE(FileContent(outside + "/README.md"), QByteArray("theirs\n"));
        QCOMPARE(TrackedLinks(sandbox->remotePath("alice", "demo")),
                 (QMap<QString, QByteArray>{{"README.md", (outside + "/README.md").toUtf8()}}));
    }

    // On a full disk a new repository reports both files and runs no Git,
    // and leaves neither file behind, so that the next press, with room on
    // the disk, writes and publishes both whole.
    void fullDiskLeavesNothingBehind()
    {
        const QString folder = folderFor("btnCreateRepo", {});
        QVERIFY(!folder.isEmpty());
        prepare(folder);
        ClickResult result = clickOnFullDisk("btnCreateRepo");
        const QString reason = QString::fromLocal8Bit(std::strerror(EFBIG));
        QCOMPARE(result.messages, QStringList({kSponsorError + reason, kReadmeError + reason}));
        QCOMPARE(FolderEntries(folder), QStringList({".GitHub", "hello.txt"}));
        QCOMPARE(FolderEntries(folder + "/.GitHub"), QStringList());

        result = window->click("btnCreateRepo");
        QVERIFY2(result.showedOne("Git says:\n"), qPrintable(result.shown()));
        const QString remote = sandbox->remotePath("alice", "demo");
        QCOMPARE(TrackedFiles(remote),
                 QStringList({".GitHub/FUNDING.yml", "README.md", "hello.txt"}));
        QCOMPARE(GitOutput(remote, {"show", "main:README.md"}), QByteArray("# demo\n"));
        QCOMPARE(GitOutput(remote, {"show", "main:.GitHub/FUNDING.yml"}),
                 "custom: [\"" + QByteArray(kLink) + "\"]");
    }

    // An update on a full disk: an old sponsor file stays as it was, and no
    // new or temporary file is left.
    void fullDiskUpdateKeepsWhatWasThere_data()
    {
        QTest::addColumn<QByteArray>("before");
        QTest::newRow("no sponsor file yet") << QByteArray();
        QTest::newRow("an old sponsor file") << QByteArray("github: [old-sponsor]\r\n");
    }
    void fullDiskUpdateKeepsWhatWasThere()
    {
        QFETCH(QByteArray, before);
        const QString folder = folderFor("btnUpdateRepo", {});
        QVERIFY(!folder.isEmpty());
        QVERIFY(QDir(folder).mkdir(".GitHub"));
        if (!before.isNull()) WriteFile(folder + "/.GitHub/FUNDING.yml", before);
        const auto expected = FolderSnapshot(folder + "/.GitHub");
        prepare(folder);
        const ClickResult result = clickOnFullDisk("btnUpdateRepo");
        QVERIFY2(!result.messages.isEmpty(), "no message");
        QCOMPARE(result.messages[0], kSponsorError + QString::fromLocal8Bit(std::strerror(EFBIG)));
        QCOMPARE(FolderSnapshot(folder + "/.GitHub"), expected);
    }

    void writesWhatTheFieldsHeldAtThePress_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("done");
        QTest::newRow("update") << "btnUpdateRepo"
                                << "Git update completed: ";
        QTest::newRow("new repository, in a repository already") << "btnCreateRepo"
                                                                 << "Git says:\n";
    }

    // Another folder chosen, "Add Sponsor" unticked and the link changed
    // while the operation's Git step that reads the repository's state still
    // runs: the file goes into the folder that the operation began on, and
    // nowhere else, with the link that the field held then.
    void writesWhatTheFieldsHeldAtThePress()
    {
        QFETCH(QString, button);
        QFETCH(QString, done);
        const QString folder = publishedFolder();
        QVERIFY(!folder.isEmpty());
        const QString other = sandbox->createFolder("other");
        // Git asks this monitor which files changed; its first answer waits
        // until the other folder has been chosen.
        const QString asked = sandbox->root() + "/monitor-asked";
        const QString answer = sandbox->root() + "/monitor-may-answer";
        const QString monitor = sandbox->root() + "/monitor.sh";
        WriteFile(monitor, "#!/bin/sh\nif [ ! -e '" + asked.toUtf8() + "' ]; then : > '" +
                               asked.toUtf8() + "'\n" + WaitForFileCommand(answer) +
                               "fi\nexit 1\n");
        QVERIFY(
            QFile::setPermissions(monitor, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        QCOMPARE(RunGit(folder, {"config", "core.fsmonitor", monitor}).exitCode, 0);
        WriteFile(folder + "/hello.txt", "hello again\n");
        prepare(folder);

        bool chosen = false;
        QTimer chooser;
        connect(&chooser, &QTimer::timeout, [&] {
            if (chosen || !QFile::exists(asked)) return;
            // What the folder dialog sets.
            winGitHub()->repoPath = other.toStdString();
            window->setSponsor(false, "https://sponsor.example/changed");
            chosen = true;
            WriteFile(answer, {});
        });
        chooser.start(10);
        const ClickResult result = window->click(qPrintable(button));
        chooser.stop();

        QVERIFY(chosen);
        QVERIFY2(result.showedOne(done), qPrintable(result.shown()));
        QCOMPARE(FolderEntries(other), QStringList());
        const QString remote = sandbox->remotePath("alice", "demo");
        QCOMPARE(ReadFundingFile(GitOutput(remote, {"show", "main:.GitHub/FUNDING.yml"})).text,
                 QByteArray(kLink));
    }

    // The text keeps its exact bytes where nothing needs escaping, as a file
    // written by hand would.
    void plainTextStaysAsTyped()
    {
        QCOMPARE(ravelock::FundingFileContent("https://x.example/ä 日本"),
                 std::string("custom: [\"https://x.example/ä 日本\"]"));
        QCOMPARE(ravelock::FundingFileContent(" a\"b\\c "),
                 std::string("custom: [\" a\\\"b\\\\c \"]"));
        QCOMPARE(ravelock::FundingFileContent(std::string("\0\t\n\x7f", 4)),
                 std::string("custom: [\"\\0\\t\\n\\x7F\"]"));
    }
};

RAVELOCK_TEST_MAIN(RepositoryFilesTest)
#include "test_repository_files.moc"
