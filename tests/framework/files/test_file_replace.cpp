// Replacing a file: the folder is synced once the new file has its name, so
// that a crash keeps it; and the retry that outlasts another program holding
// the file for a moment (used by the Windows rename).
#include "framework/files/FolderItem.h"
#include "framework/files/TextOutputStream.h"
#include "framework/files/private/TransientRetry.h"

#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>
#include <numeric>
#include <vector>

#include "support/GitSandbox.h"

using std::chrono::milliseconds;

namespace {

// What the file held each time its folder was synced, while a test watches.
struct FolderSyncs {
    dev_t device;
    ino_t inode;
    QString file;
    QList<QByteArray> fileContents;
};
FolderSyncs* watched = nullptr;

}  // namespace

// Stands in for the C library's fsync in this test program, the framework's
// calls included: it notes the syncs of the watched folder, then syncs.
extern "C" int fsync(int descriptor)
{
    struct stat status {};
    if (watched && ::fstat(descriptor, &status) == 0 && status.st_dev == watched->device &&
        status.st_ino == watched->inode) {
        watched->fileContents << FileContent(watched->file);
    }
    return static_cast<int>(::syscall(SYS_fsync, descriptor));
}

class FileReplaceTest : public QObject {
    Q_OBJECT

private slots:
    void replaceSyncsTheFolderAfterTheRename()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath("FUNDING.yml");
        WriteFile(path, "old text\n");
        auto stream = TextOutputStream::Create(FolderItem(path.toStdString()),
                                               TextOutputStream::CreateMode::AtomicReplace);
        stream->Write("github: [someone]\n");
        struct stat status {};
        QCOMPARE(::stat(folder.path().toLocal8Bit().constData(), &status), 0);
        FolderSyncs syncs{status.st_dev, status.st_ino, path, {}};
        watched = &syncs;
        stream->Close();
        watched = nullptr;
        QCOMPARE(syncs.fileContents, QList<QByteArray>{"github: [someone]\n"});
        QCOMPARE(FolderEntries(folder.path()), QStringList{"FUNDING.yml"});
    }

    void retryOutlastsTransientErrors_data()
    {
        QTest::addColumn<QList<int>>("results");
        QTest::addColumn<int>("returned");
        QTest::addColumn<int>("attempts");
        // Each attempt gives the next result, the last one for good. 7 stands
        // for a transient error, 9 for another.
        QTest::newRow("success") << QList<int>{0} << 0 << 1;
        QTest::newRow("transient, then success") << QList<int>{7, 7, 0} << 0 << 3;
        QTest::newRow("another error") << QList<int>{9} << 9 << 1;
        QTest::newRow("transient, then another error") << QList<int>{7, 9} << 9 << 2;
        QTest::newRow("transient throughout") << QList<int>{7} << 7 << 8;
    }

    void retryOutlastsTransientErrors()
    {
        QFETCH(QList<int>, results);
        QFETCH(int, returned);
        QFETCH(int, attempts);
        int made = 0;
        QList<milliseconds> waits;
        const int result = RetryTransient(
            [&] { return results[std::min<qsizetype>(made++, results.size() - 1)]; },
            [](int error) { return error == 7; }, [&](milliseconds time) { waits << time; });
        QCOMPARE(result, returned);
        QCOMPARE(made, attempts);
        QCOMPARE(waits.size(), attempts - 1);
        for (qsizetype i = 1; i < waits.size(); ++i) QVERIFY(waits[i] > waits[i - 1]);
        // Giving up takes a second or two, like Git's own retries.
        if (result == 7) {
            const auto total = std::accumulate(waits.begin(), waits.end(), milliseconds{});
            QVERIFY(total >= milliseconds{1000} && total <= milliseconds{2000});
        }
    }
};

QTEST_GUILESS_MAIN(FileReplaceTest)
#include "test_file_replace.moc"
