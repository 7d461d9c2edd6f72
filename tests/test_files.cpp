// Files and folders: what each CreateMode promises about what was there
// before, and errors that say what went wrong.
#include "framework/Exceptions.h"
#include "framework/FolderItem.h"
#include "framework/TextOutputStream.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include <unistd.h>
#include <cerrno>
#include <cstring>

using CreateMode = TextOutputStream::CreateMode;
// Registers the mode with Qt's meta-type system, so that QTest::addColumn<CreateMode> and QFETCH
// can carry it through the data rows.
Q_DECLARE_METATYPE(CreateMode)

namespace {

// Opening WriteOnly empties a file that is already there, so the file ends up holding just bytes.
// A failed QVERIFY or QCOMPARE here returns only from this helper, but QTest still records the
// failure against the calling test.
void WriteFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

// A file that cannot be opened reads as the marker text rather than as empty bytes, so it never
// compares equal to an empty file that exists.
QByteArray ReadFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

// Every item below folder with the bytes of each file, to show that a
// failed operation changed nothing, left no temporary file behind.
QMap<QString, QByteArray> Snapshot(const QString& folder)
{
    // Keys are full paths, so a file moved elsewhere or a new file beside it changes the map.
    // Folders map to a marker, so a folder and an empty file at one path differ. Hidden takes in
    // names that begin with a dot, and Subdirectories reaches nested items such as target/inside.
    QMap<QString, QByteArray> items;
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        items[path] = it.fileInfo().isDir() ? QByteArray("<folder>") : ReadFile(path);
    }
    return items;
}

// An effective user id of 0 is root, whom a folder's permission bits do not stop, so the read-only
// rows skip under it.
bool RunningAsRoot()
{
    return ::geteuid() == 0;
}

}  // namespace

class TestFiles : public QObject {
    Q_OBJECT

private slots:
    // A null before means that no file is made beforehand. The longer old texts show that every
    // old byte past the new text is gone. Exclusive has only a new-file row because an existing
    // file makes it fail, as createFailureChangesNothing expects.
    void writesExactBytes_data()
    {
        QTest::addColumn<CreateMode>("mode");
        QTest::addColumn<QByteArray>("before");
        QTest::newRow("truncate over a longer file")
            << CreateMode::Truncate << QByteArray("a much longer old text\n");
        QTest::newRow("exclusive, new file") << CreateMode::Exclusive << QByteArray();
        QTest::newRow("atomic replace over a longer file")
            << CreateMode::AtomicReplace << QByteArray("a much longer old text\n");
        QTest::newRow("atomic replace, new file") << CreateMode::AtomicReplace << QByteArray();
    }
    void writesExactBytes()
    {
        QFETCH(CreateMode, mode);
        QFETCH(QByteArray, before);
        QTemporaryDir folder;
        const QString path = folder.filePath("FUNDING.yml");
        // QByteArray() is null while every given text is not, which tells the new-file rows apart.
        if (!before.isNull()) {
            WriteFile(path, before);
        }
        auto stream = TextOutputStream::Create(FolderItem(path.toStdString()), mode);
        // The expected bytes show the text stored as UTF-8, each line ended by a single LF, and
        // WriteLine of an empty text only ending the line that Write began.
        stream->Write("custom: [\"Ärger 🎉\"]");
        stream->WriteLine("");
        stream->WriteLine("# 日本語");
        stream->Close();
        QCOMPARE(ReadFile(path), QByteArray("custom: [\"Ärger 🎉\"]\n# 日本語\n"));
        // Only the target is left, so nothing such as a temporary file of AtomicReplace remains
        // after Close.
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden),
                 QStringList{"FUNDING.yml"});
    }

    void droppedStreamKeepsItsText()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath("README.md");
        // The stream returned by Create is destroyed at the end of this statement without Close,
        // and the file must still hold what was written.
        TextOutputStream::Create(FolderItem(path.toStdString()))->Write("# repo");
        QCOMPARE(ReadFile(path), QByteArray("# repo"));
    }

    void atomicReplaceShowsNothingBeforeClose()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath("FUNDING.yml");
        WriteFile(path, "old");
        {
            auto stream =
                TextOutputStream::Create(FolderItem(path.toStdString()), CreateMode::AtomicReplace);
            stream->Write("new");
            // While the stream is open, AtomicReplace has not touched the target, which still
            // reads old.
            QCOMPARE(ReadFile(path), QByteArray("old"));
        }
        // Dropped without Close: the old file stays and the temporary goes.
        QCOMPARE(Snapshot(folder.path()), (QMap<QString, QByteArray>{{path, "old"}}));
    }

    // Works as root too: the rename at Close fails because a folder that is
    // not empty has taken the file's place.
    void atomicReplaceFailingAtCloseKeepsWhatIsThere()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath("target");
        WriteFile(path, "old");
        auto stream =
            TextOutputStream::Create(FolderItem(path.toStdString()), CreateMode::AtomicReplace);
        stream->Write("new");
        // The obstacle is made after Create, so the stream has already begun writing and only
        // Close can fail.
        QVERIFY(QFile::remove(path));
        QVERIFY(QDir().mkdir(path));
        WriteFile(path + "/inside", "kept");
        // Taken once the obstacle is in place, so the last comparison covers both the failed Close
        // and the destruction of the stream.
        const auto before = Snapshot(folder.path());
        try {
            stream->Close();
            QFAIL("Close did not fail");
        } catch (const IOException& e) {
            QVERIFY(!e.Message().empty());
        }
        // The stream is destroyed before the second snapshot, so whatever its destructor does to
        // the folder counts toward the comparison.
        stream.reset();
        QCOMPARE(Snapshot(folder.path()), before);
    }

    void createFailureChangesNothing_data()
    {
        QTest::addColumn<CreateMode>("mode");
        QTest::addColumn<QString>("obstacle");
        // Every mode meets each of the three general obstacles, which makes nine rows named like
        // "truncate, missing folder". The two rows after the loops hold for one mode only.
        const QList<QPair<const char*, CreateMode>> modes = {
            {"truncate", CreateMode::Truncate},
            {"exclusive", CreateMode::Exclusive},
            {"atomic replace", CreateMode::AtomicReplace}};
        for (const auto& [name, mode] : modes) {
            for (const QString obstacle :
                 {"folder in the way", "missing folder", "read-only folder, new file"}) {
                QTest::addRow("%s, %s", name, qPrintable(obstacle)) << mode << obstacle;
            }
        }
        // Only Exclusive fails on an existing file; Truncate and AtomicReplace write over one in
        // writesExactBytes.
        QTest::newRow("exclusive, existing file") << CreateMode::Exclusive << "existing file";
        // Truncate may write a writable file in a read-only folder; the
        // temporary file of AtomicReplace cannot be made there.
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
            // The parent folder "missing" is never made.
            path = folder.filePath("missing/target");
        } else if (obstacle == "existing file") {
            // The explicit size keeps the embedded NUL and all ten bytes, so the snapshot checks
            // bytes that a C string would cut short.
            WriteFile(path, QByteArray("old\0bytes\n", 10));
        } else {
            if (RunningAsRoot()) {
                QSKIP("permission bits do not stop root");
            }
            // Only the old-file row puts a file in place before the folder loses its write
            // permission; the new-file rows leave the target absent.
            if (obstacle.endsWith("old file")) {
                WriteFile(path, "old");
            }
            // With owner read and execute but no write, the folder can be listed and entered, but
            // nothing can be made, removed or renamed in it.
            QVERIFY(QFile::setPermissions(folder.path(), QFile::ReadOwner | QFile::ExeOwner));
        }
        const auto before = Snapshot(folder.path());
        try {
            // The result is dropped at once; QFAIL is reached only when Create returns instead of
            // throwing.
            TextOutputStream::Create(FolderItem(path.toStdString()), mode);
            QFAIL("Create did not fail");
        } catch (const IOException& e) {
            QVERIFY(!e.Message().empty());
        }
        QCOMPARE(Snapshot(folder.path()), before);
    }

    void createFolderAndRemove()
    {
        QTemporaryDir folder;
        const FolderItem item(folder.filePath(".GitHub").toStdString());
        // On an empty folder, the same item exists as a folder after CreateFolder and is gone
        // after Remove.
        item.CreateFolder();
        QVERIFY(item.Exists());
        QVERIFY(item.IsFolder());
        item.Remove();
        QVERIFY(!item.Exists());
    }

    void folderErrorsCarryTheSystemText_data()
    {
        QTest::addColumn<QString>("operation");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("errorNumber");
        // Each row gives the errno that the operation must report. A missing parent gives ENOENT,
        // a file at the name gives EEXIST, and the folder full, which holds full/inside, gives
        // ENOTEMPTY.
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
        // Made in every row, so the file and full rows find their obstacles; the other rows name
        // items that are never made.
        WriteFile(folder.filePath("file"), "x");
        QVERIFY(QDir(folder.path()).mkpath("full/inside"));
        const FolderItem item(folder.filePath(name).toStdString());
        try {
            operation == "create" ? item.CreateFolder() : item.Remove();
            QFAIL("no exception");
        } catch (const IOException& e) {
            QCOMPARE(e.ErrorNumber(), errorNumber);
            // The message must be exactly the system's strerror text for that number, decoded from
            // the local 8-bit encoding.
            QCOMPARE(QString::fromStdString(e.Message()),
                     QString::fromLocal8Bit(strerror(errorNumber)));
        }
    }

    void childIgnoringCase_data()
    {
        QTest::addColumn<QStringList>("present");
        QTest::addColumn<QString>("found");
        // With both spellings present, the exact one wins. With no match, the answer is still the
        // child with the name as asked, though it does not exist.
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
        // The result is dereferenced without a check, so ChildIgnoringCase must give a pointer in
        // each of these rows, the absent child included.
        QCOMPARE(QString::fromStdString(parent.ChildIgnoringCase(".GitHub")->NativePath()),
                 folder.filePath(found));
    }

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
        // NativePath keeps the path as given, trailing separator included, while DisplayName,
        // Parent and Child act as if the separator were absent.
        QTest::newRow("trailing separator") << "/srv/repo/"
                                            << "repo"
                                            << "/srv"
                                            << "/srv/repo/x";
        QTest::newRow("below the root") << "/srv"
                                        << "srv"
                                        << "/"
                                        << "/srv/x";
        // The root has an empty display name and no parent, and its child is /x, with no doubled
        // separator.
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
        // A missing parent becomes the null text, to match the root row's QString().
        QCOMPARE(parentItem ? QString::fromStdString(parentItem->NativePath()) : QString(), parent);
        QCOMPARE(QString::fromStdString(item.Child("x")->NativePath()), child);
    }

    void existsAndIsFolder()
    {
        QTemporaryDir folder;
        WriteFile(folder.filePath("file"), "x");
        // On Unix QFile::link makes a symbolic link. Exists follows it, so the link to the file
        // exists and the one to the missing target does not. A missing item is neither there nor a
        // folder.
        QVERIFY(QFile::link(folder.filePath("file"), folder.filePath("link")));
        QVERIFY(QFile::link(folder.filePath("gone"), folder.filePath("dangling")));
        const FolderItem base(folder.path().toStdString());
        QVERIFY(base.Exists() && base.IsFolder());
        QVERIFY(base.Child("file")->Exists() && !base.Child("file")->IsFolder());
        QVERIFY(base.Child("link")->Exists());
        QVERIFY(!base.Child("dangling")->Exists());
        QVERIFY(!base.Child("missing")->Exists() && !base.Child("missing")->IsFolder());
    }
};

// Runs the slots under a QCoreApplication, without a GUI.
QTEST_GUILESS_MAIN(TestFiles)
#include "test_files.moc"
