// Files and folders: what each CreateMode promises about what was there
// before, and errors that say what went wrong.
#include "framework/base/Exceptions.h"
#include "framework/files/FolderItem.h"
#include "framework/files/TextOutputStream.h"

#include <QDir>
#include <QFile>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include <unistd.h>
#include <cerrno>
#include <cstring>
#include <optional>

#include "support/FileLayerChecks.h"
#include "support/FileSizeLimit.h"
#include "support/FolderSnapshot.h"
#include "support/GitSandbox.h"

using CreateMode = TextOutputStream::CreateMode;

namespace {

// Every mode, by name, for tables that try each.
const QList<QPair<const char*, CreateMode>> kModes = {
    {"exclusive", CreateMode::Exclusive}, {"atomic replace", CreateMode::AtomicReplace}};

// base/.GitHub/FUNDING.yml, with no link below base followed.
std::shared_ptr<FolderItem> UnfollowedSponsorFile(const QString& base)
{
    // Both steps are taken with false, so a link at .GitHub or at FUNDING.yml shows up as a link
    // instead of being passed through. The link tests below build on this.
    return FolderItem(base.toStdString()).Child(".GitHub", false)->Child("FUNDING.yml", false);
}

// Permission bits do not stop an effective user id of 0, so the read-only folder rows of
// createFailureChangesNothing cannot fail for root and are skipped.
bool RunningAsRoot()
{
    return ::geteuid() == 0;
}

}  // namespace

// QtTest runs each private slot as one test. A slot ending in _data fills the rows that the slot
// of the same name reads with QFETCH.
class TestFiles : public QObject {
    Q_OBJECT

private slots:
    // The rows and checks of these four tests come from support/FileLayerChecks.h.
    void writesExactBytes_data() { ExactBytesRows(); }
    void writesExactBytes() { CheckExactBytes(); }
    void atomicReplaceShowsNothingBeforeClose() { CheckAtomicReplaceShowsNothingBeforeClose(); }
    void atomicReplaceFailingAtCloseKeepsWhatIsThere()
    {
        CheckAtomicReplaceFailingAtCloseKeepsWhatIsThere();
    }

    // The stream from Create is dropped at the end of the statement without Close, and the text
    // written before that is still found in the file.
    void droppedExclusiveStreamKeepsItsText()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath("README.md");
        TextOutputStream::Create(FolderItem(path.toStdString()), CreateMode::Exclusive)
            ->Write("# repo");
        QCOMPARE(FileContent(path), QByteArray("# repo"));
    }

    // With failsAtWrite, "12345678" (8 bytes) fits under the limit and the second write fails.
    // Without it, the only write is the 44-byte text, which overruns the limit partway. Each case
    // is tried on a new exclusive file, a new atomic-replace file and an atomic replace over old
    // text, which makes six rows.
    void failedWriteLeavesWhatWasThere_data()
    {
        QTest::addColumn<CreateMode>("mode");
        QTest::addColumn<QByteArray>("before");
        QTest::addColumn<bool>("failsAtWrite");
        // The first write fits in the limit, the second does not.
        for (const bool atWrite : {true, false}) {
            const char* when = atWrite ? "at the second write" : "at the first write, partly";
            QTest::addRow("exclusive, %s", when)
                << CreateMode::Exclusive << QByteArray() << atWrite;
            QTest::addRow("atomic replace, new file, %s", when)
                << CreateMode::AtomicReplace << QByteArray() << atWrite;
            QTest::addRow("atomic replace over a file, %s", when)
                << CreateMode::AtomicReplace << QByteArray("old text\n") << atWrite;
        }
    }

    // A write that the disk refuses: the file that the stream made is gone
    // before the error reaches the caller, and an older file is untouched.
    void failedWriteLeavesWhatWasThere()
    {
        QFETCH(CreateMode, mode);
        QFETCH(QByteArray, before);
        QFETCH(bool, failsAtWrite);
        QTemporaryDir folder;
        const QString path = folder.filePath("FUNDING.yml");
        // A null before (QByteArray()) means the folder starts empty. Otherwise the older file is
        // there before Create.
        if (!before.isNull()) WriteFile(path, before);
        // Taken before Create, so the comparison inside the block catches a leftover new file or
        // temporary as well as a changed old one.
        const auto expected = FolderSnapshot(folder.path());
        std::optional<QString> failure;
        {
            // The limit lives only in this block. It makes a write past 16 bytes fail with EFBIG,
            // the error expected below.
            const FileSizeLimit limit(16);
            auto stream = TextOutputStream::Create(FolderItem(path.toStdString()), mode);
            try {
                if (failsAtWrite) stream->Write("12345678");
                // 44 bytes. After the first write, the total of 52 crosses the limit at byte 17.
                stream->Write("a text longer than the sixteen bytes allowed");
                stream->Close();
            } catch (const IOException& e) {
                failure = QString::fromStdString(e.Message());
            }
            // Compared while the stream still exists, so the clean-up must have happened before
            // the exception left Write or Close, not in the stream's destructor.
            QCOMPARE(FolderSnapshot(folder.path()), expected);
        }
        // If nothing threw, failure stays empty and this comparison fails.
        QCOMPARE(failure, QString::fromLocal8Bit(std::strerror(EFBIG)));
    }

    // The stream removes only the file it made: one put in its place by
    // someone else before the failure stays.
    void failedWriteSparesAFileThatTookItsPlace()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath("README.md");
        const FileSizeLimit limit(16);
        auto stream =
            TextOutputStream::Create(FolderItem(path.toStdString()), CreateMode::Exclusive);
        // Exclusive makes the file at Create, so there is a file to move away before the write
        // fails.
        QVERIFY(QFile::rename(path, folder.filePath("moved")));
        // A different file now holds the name the stream created. The failing write must not
        // remove it.
        WriteFile(path, "theirs");
        QVERIFY_THROWS_EXCEPTION(IOException,
                                 stream->Write("a text longer than the sixteen bytes allowed"));
        QCOMPARE(FileContent(path), QByteArray("theirs"));
    }

    // Every mode meets the three shared obstacles. An existing file is an obstacle only for
    // Exclusive, since AtomicReplace over a file in a writable folder succeeds.
    void createFailureChangesNothing_data()
    {
        QTest::addColumn<CreateMode>("mode");
        QTest::addColumn<QString>("obstacle");
        for (const auto& [name, mode] : kModes) {
            for (const QString obstacle :
                 {"folder in the way", "missing folder", "read-only folder, new file"}) {
                QTest::addRow("%s, %s", name, qPrintable(obstacle)) << mode << obstacle;
            }
        }
        QTest::newRow("exclusive, existing file") << CreateMode::Exclusive << "existing file";
        // The temporary file of AtomicReplace cannot be made there.
        QTest::newRow("atomic replace, read-only folder, old file")
            << CreateMode::AtomicReplace << "read-only folder, old file";
    }
    void createFailureChangesNothing()
    {
        QFETCH(CreateMode, mode);
        QFETCH(QString, obstacle);
        QTemporaryDir folder;
        // So that the folder can be removed again.
        const auto restoreWriting = qScopeGuard([&folder] {
            QFile::setPermissions(folder.path(),
                                  QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        });
        QString path = folder.filePath("target");
        if (obstacle == "folder in the way") {
            QVERIFY(QDir().mkdir(path));
            WriteFile(path + "/inside", "kept");
        } else if (obstacle == "missing folder") {
            // The parent folder of the target does not exist.
            path = folder.filePath("missing/target");
        } else if (obstacle == "existing file") {
            // Ten bytes with a zero byte inside, which the snapshot must find unchanged after the
            // refused Create.
            WriteFile(path, QByteArray("old\0bytes\n", 10));
        } else {
            // The remaining obstacles are the two read-only folder rows.
            if (RunningAsRoot()) {
                QSKIP("permission bits do not stop root");
            }
            if (obstacle.endsWith("old file")) {
                WriteFile(path, "old");
            }
            // Owner read and search only: no entry can be created in the folder, though an old
            // file in it stays readable.
            QVERIFY(QFile::setPermissions(folder.path(), QFile::ReadOwner | QFile::ExeOwner));
        }
        const auto before = FolderSnapshot(folder.path());
        try {
            // Create alone must throw. No write is made.
            TextOutputStream::Create(FolderItem(path.toStdString()), mode);
            QFAIL("Create did not fail");
        } catch (const IOException& e) {
            // The text varies by obstacle, so only its presence is checked.
            QVERIFY(!e.Message().empty());
        }
        // Covers the folder in the way and the file inside it as well.
        QCOMPARE(FolderSnapshot(folder.path()), before);
    }

    void createFolderAndRemove()
    {
        QTemporaryDir folder;
        const FolderItem item(folder.filePath(".GitHub").toStdString());
        // The folder is created and then removed through the same item.
        item.CreateFolder();
        QVERIFY(QFileInfo(folder.filePath(".GitHub")).isDir());
        item.Remove();
        QVERIFY(!item.Exists());
    }

    // Each row names the errno that the failure must carry; its strerror text is the whole
    // message.
    void folderErrorsCarryTheSystemText_data()
    {
        QTest::addColumn<QString>("operation");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("errorNumber");
        QTest::newRow("create inside a missing folder") << "create"
                                                        << "missing/.GitHub" << ENOENT;
        QTest::newRow("create over a file") << "create"
                                            << "file" << EEXIST;
        QTest::newRow("remove a missing item") << "remove"
                                               << "missing" << ENOENT;
        QTest::newRow("remove a full folder") << "remove"
                                              << "full" << ENOTEMPTY;
    }
    void folderErrorsCarryTheSystemText()
    {
        QFETCH(QString, operation);
        QFETCH(QString, name);
        QFETCH(int, errorNumber);
        QTemporaryDir folder;
        WriteFile(folder.filePath("file"), "x");
        // "full" holds "inside", so removing it gives ENOTEMPTY. "file" is the plain file that
        // creating over gives EEXIST.
        QVERIFY(QDir(folder.path()).mkpath("full/inside"));
        const FolderItem item(folder.filePath(name).toStdString());
        try {
            operation == "create" ? item.CreateFolder() : item.Remove();
            QFAIL("no exception");
        } catch (const IOException& e) {
            QCOMPARE(e.ErrorNumber(), errorNumber);
            QCOMPARE(QString::fromStdString(e.Message()),
                     QString::fromLocal8Bit(strerror(errorNumber)));
        }
    }

    // The found column is the entry whose path ChildIgnoringCase returns. An exact-case entry wins
    // over one that differs only in case. With no match, the path still carries the requested
    // spelling, even though nothing of that name exists.
    void childIgnoringCase_data()
    {
        QTest::addColumn<QStringList>("present");
        QTest::addColumn<QString>("found");
        QTest::newRow("other case") << QStringList{".github"} << ".github";
        QTest::newRow("exact match first") << QStringList{".github", ".GitHub"} << ".GitHub";
        QTest::newRow("none") << QStringList{"other"} << ".GitHub";
    }
    void childIgnoringCase()
    {
        QFETCH(QStringList, present);
        QFETCH(QString, found);
        QTemporaryDir folder;
        for (const QString& name : present) {
            QVERIFY(QDir(folder.path()).mkdir(name));
        }
        const FolderItem parent(folder.path().toStdString());
        // Each name is made as its own folder, so "exact match first" has both spellings side by
        // side.
        QCOMPARE(QString::fromStdString(parent.ChildIgnoringCase(".GitHub")->NativePath()),
                 folder.filePath(found));
    }

    // Child appends "/x" even to a file's path. A trailing separator is kept in NativePath but
    // dropped from DisplayName, Parent and Child. The root has an empty display name and no
    // parent.
    void names_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("displayName");
        QTest::addColumn<QString>("parent");
        QTest::addColumn<QString>("child");
        QTest::newRow("executable") << "/opt/app/Velmora Ravelock.exe"
                                    << "Velmora Ravelock.exe"
                                    << "/opt/app"
                                    << "/opt/app/Velmora Ravelock.exe/x";
        QTest::newRow("non-ASCII") << "/home/ä/Ärger 日本.txt"
                                   << "Ärger 日本.txt"
                                   << "/home/ä"
                                   << "/home/ä/Ärger 日本.txt/x";
        QTest::newRow("trailing separator") << "/srv/repo/"
                                            << "repo"
                                            << "/srv"
                                            << "/srv/repo/x";
        QTest::newRow("below the root") << "/srv"
                                        << "srv"
                                        << "/"
                                        << "/srv/x";
        QTest::newRow("root") << "/"
                              << "" << QString() << "/x";
    }
    void names()
    {
        QFETCH(QString, path);
        QFETCH(QString, displayName);
        QFETCH(QString, parent);
        QFETCH(QString, child);
        const FolderItem item(path.toStdString());
        QCOMPARE(QString::fromStdString(item.NativePath()), path);
        QCOMPARE(QString::fromStdString(item.DisplayName()), displayName);
        const auto parentItem = item.Parent();
        // Parent gives null for the root, which maps to the null QString() of that row.
        QCOMPARE(parentItem ? QString::fromStdString(parentItem->NativePath()) : QString(), parent);
        QCOMPARE(QString::fromStdString(item.Child("x")->NativePath()), child);
    }

    // Child with its default follows links: a link to a file exists, a dangling link does not.
    void existsFollowsLinks()
    {
        QTemporaryDir folder;
        WriteFile(folder.filePath("file"), "x");
        QVERIFY(QFile::link(folder.filePath("file"), folder.filePath("link")));
        QVERIFY(QFile::link(folder.filePath("gone"), folder.filePath("dangling")));
        const FolderItem base(folder.path().toStdString());
        QVERIFY(base.Exists());
        QVERIFY(base.Child("file")->Exists());
        QVERIFY(base.Child("link")->Exists());
        QVERIFY(!base.Child("dangling")->Exists());
        QVERIFY(!base.Child("missing")->Exists());
    }

    // Items taken without following links: a link is itself, and nothing
    // past it exists.
    void unfollowedItems()
    {
        QTemporaryDir folder;
        const QString outside = folder.filePath("outside");
        // WriteFile here creates outside/dir on the way to x, which the toDir link relies on.
        WriteFile(outside + "/dir/x", "x");
        WriteFile(outside + "/file", "x");
        const QString base = folder.filePath("base");
        WriteFile(base + "/file", "x");
        QVERIFY(QDir(base).mkdir("dir"));
        QVERIFY(QFile::link(outside + "/file", base + "/toFile"));
        QVERIFY(QFile::link(outside + "/dir", base + "/toDir"));
        QVERIFY(QFile::link(outside + "/missing", base + "/dangling"));
        const FolderItem item(base.toStdString());
        struct Expected {
            const char* name;
            bool exists, isAlias;
        };
        // Taken unfollowed, every link exists as itself, the dangling one included. Only the name
        // with no entry at all is missing.
        for (const Expected& e :
             {Expected{"file", true, false}, Expected{"dir", true, false},
              Expected{"toFile", true, true}, Expected{"toDir", true, true},
              Expected{"dangling", true, true}, Expected{"missing", false, false}}) {
            const auto child = item.Child(e.name, false);
            QVERIFY2(child->Exists() == e.exists, e.name);
            QVERIFY2(child->IsAlias() == e.isAlias, e.name);
            // Following links changes what lies past a name, not whether the name itself is a
            // link.
            QVERIFY2(item.Child(e.name, true)->IsAlias() == e.isAlias, e.name);
            // The constructor's third argument makes the same unfollowed item from a full path.
            QVERIFY2(FolderItem((base + '/' + e.name).toStdString(), FolderItem::PathModes::Native,
                                false)
                             .IsAlias() == e.isAlias,
                     e.name);
        }
        // Followed, toDir leads to outside/dir/x, which exists.
        QVERIFY(item.Child("toDir")->Child("x")->Exists());
        QVERIFY(!item.Child("toDir", false)->Child("x")->Exists());
        // Once a step is unfollowed, a later step that would follow still finds nothing past the
        // link.
        QVERIFY(!item.Child("toDir", false)->Child("x", true)->Exists());
        // The lookup returns the entry's real spelling, toDir, and keeps it unfollowed.
        QCOMPARE(QString::fromStdString(item.ChildIgnoringCase("TODIR", false)->NativePath()),
                 base + "/toDir");
        QVERIFY(item.ChildIgnoringCase("TODIR", false)->IsAlias());
    }

    // The link sits at the folder or at the file, with a target that exists or is missing, in each
    // mode: eight rows.
    void linksAreNeverWrittenThrough_data()
    {
        QTest::addColumn<CreateMode>("mode");
        QTest::addColumn<QString>("link");
        QTest::addColumn<QString>("target");
        for (const auto& [name, mode] : kModes) {
            QTest::addRow("%s, folder links to a folder", name) << mode << ".GitHub"
                                                                << "dir";
            QTest::addRow("%s, dangling folder link", name) << mode << ".GitHub"
                                                            << "missing";
            QTest::addRow("%s, file links to a file", name) << mode << ".GitHub/FUNDING.yml"
                                                            << "dir/FUNDING.yml";
            QTest::addRow("%s, dangling file link", name) << mode << ".GitHub/FUNDING.yml"
                                                          << "dir/missing";
        }
    }

    // .GitHub/FUNDING.yml taken without following links, where one of them is
    // a link that leads outside: Create says so, and nothing changes.
    void linksAreNeverWrittenThrough()
    {
        QFETCH(CreateMode, mode);
        QFETCH(QString, link);
        QFETCH(QString, target);
        QTemporaryDir folder;
        const QString outside = folder.filePath("outside");
        WriteFile(outside + "/dir/FUNDING.yml", "theirs");
        const QString base = folder.filePath("base");
        QVERIFY(QDir().mkpath(base + "/.GitHub"));
        // For a folder link, the folder just made is taken away so the link can have its name.
        if (link == ".GitHub") QVERIFY(QDir(base).rmdir(".GitHub"));
        QVERIFY(QFile::link(outside + '/' + target, base + '/' + link));
        const auto before = FolderSnapshot(folder.path());
        const auto file = UnfollowedSponsorFile(base);
        try {
            TextOutputStream::Create(*file, mode)->Write("custom: [x]");
            QFAIL("Create did not fail");
        } catch (const IOException& e) {
            // Only the last part of the link's path is named, e.g. FUNDING.yml for
            // .GitHub/FUNDING.yml.
            const QString name = link.section('/', -1);
            QCOMPARE(QString::fromStdString(e.Message()),
                     "\"" + name + "\" is a link, and files are never written through a link.");
        }
        // The outside file, with its "theirs" text, must be untouched too.
        QCOMPARE(FolderSnapshot(folder.path()), before);
    }

    void linkPutInPlaceAfterCreateIsNotFollowed_data()
    {
        QTest::addColumn<CreateMode>("mode");
        QTest::addColumn<QString>("swapped");
        for (const QString swapped : {".GitHub", ".GitHub/FUNDING.yml"}) {
            QTest::addRow("exclusive, %s", qPrintable(swapped)) << CreateMode::Exclusive << swapped;
            QTest::addRow("atomic replace, %s", qPrintable(swapped))
                << CreateMode::AtomicReplace << swapped;
        }
    }

    // Between Create and Close the folder or the file becomes a link to
    // outside: the text still lands in the real folder, and outside is
    // untouched.
    void linkPutInPlaceAfterCreateIsNotFollowed()
    {
        QFETCH(CreateMode, mode);
        QFETCH(QString, swapped);
        QTemporaryDir folder;
        const QString outside = folder.filePath("outside");
        WriteFile(outside + "/FUNDING.yml", "theirs");
        const QString base = folder.filePath("base");
        QVERIFY(QDir().mkpath(base + "/.GitHub"));
        const auto file = UnfollowedSponsorFile(base);
        auto stream = TextOutputStream::Create(*file, mode);
        QString real = base + "/.GitHub/FUNDING.yml";
        // The real folder is moved aside and a link to outside takes its name, so the stream must
        // still write into the folder it opened, now base/real.
        if (swapped == ".GitHub") {
            QVERIFY(QDir(base).rename(".GitHub", "real"));
            real = base + "/real/FUNDING.yml";
            QVERIFY(QFile::link(outside, base + "/.GitHub"));
        } else {
            // The file at the name, which for Exclusive is the one made at Create, is replaced by
            // a link to the outside file.
            QFile::remove(real);
            QVERIFY(QFile::link(outside + "/FUNDING.yml", real));
        }
        stream->Write("custom: [x]");
        stream->Close();
        QCOMPARE(FolderEntries(outside), QStringList{"FUNDING.yml"});
        QCOMPARE(FileContent(outside + "/FUNDING.yml"), QByteArray("theirs"));
        // AtomicReplace puts its file at the name only at Close, so it replaces a link at the
        // file's name. Exclusive wrote into its file made at Create, which no longer has that
        // name.
        const bool replacedTheLink = swapped != ".GitHub" && mode == CreateMode::AtomicReplace;
        // An exclusive file was made at Create: the link has taken its name.
        QCOMPARE(QFileInfo(real).isSymLink(), !replacedTheLink && swapped != ".GitHub");
        if (swapped == ".GitHub" || replacedTheLink) {
            QCOMPARE(FileContent(real), QByteArray("custom: [x]"));
        }
    }

    // A path whose step is an unfollowed link to outside can neither create inside the link nor
    // remove through it.
    void folderStepsDoNotPassLinks()
    {
        QTemporaryDir folder;
        const QString outside = folder.filePath("outside");
        WriteFile(outside + "/kept", "theirs");
        const QString base = folder.filePath("base");
        QVERIFY(QDir().mkpath(base));
        QVERIFY(QFile::link(outside, base + "/.GitHub"));
        const FolderItem item(base.toStdString());
        QVERIFY_THROWS_EXCEPTION(IOException,
                                 item.Child(".GitHub", false)->Child("sub")->CreateFolder());
        QVERIFY_THROWS_EXCEPTION(IOException,
                                 item.Child(".GitHub", false)->Child("kept")->Remove());
        // Removing the link removes the link alone.
        item.Child(".GitHub", false)->Remove();
        QCOMPARE(FolderEntries(base), QStringList());
        QCOMPARE(FolderEntries(outside), QStringList{"kept"});
    }
};

// Runs the tests under a QCoreApplication, with no GUI.
QTEST_GUILESS_MAIN(TestFiles)
#include "test_files.moc"
