/*
 * Shared checks of TextOutputStream for the file layer's tests on each platform. The first is a
 * data-driven byte comparison: ExactBytesRows supplies the rows that CheckExactBytes fetches. The
 * other two check an atomic replace by comparing a folder snapshot with the state before the
 * stream. Each check works in a QTemporaryDir of its own, so no check sees another's files.
 */
#include "support/FileLayerChecks.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

#include "framework/base/Exceptions.h"
#include "framework/files/FolderItem.h"
#include "support/FolderSnapshot.h"
#include "support/GitSandbox.h"

using CreateMode = TextOutputStream::CreateMode;

namespace {

#ifdef _WIN32
const QByteArray kLineEnd = "\r\n";
#else
const QByteArray kLineEnd = "\n";
#endif

// Opens the stream on the path written in the platform's own separators.
std::shared_ptr<TextOutputStream> Create(const QString& path, CreateMode mode)
{
    return TextOutputStream::Create(FolderItem(QDir::toNativeSeparators(path).toStdString()), mode);
}

}  // namespace

void ExactBytesRows()
{
    QTest::addColumn<CreateMode>("mode");
    QTest::addColumn<QByteArray>("before");
    QTest::newRow("exclusive, new file") << CreateMode::Exclusive << QByteArray();
    QTest::newRow("atomic replace over a longer file")
        << CreateMode::AtomicReplace << "a much longer old text" + kLineEnd;
    QTest::newRow("atomic replace, new file") << CreateMode::AtomicReplace << QByteArray();
}

void CheckExactBytes()
{
    QFETCH(CreateMode, mode);
    QFETCH(QByteArray, before);
    QTemporaryDir folder;
    const QString path = folder.filePath("FUNDING.yml");
    // A null before leaves the path free; the longer old text shows that no tail of it outlives
    // the replace.
    if (!before.isNull()) WriteFile(path, before);
    auto stream = Create(path, mode);
    stream->Write("custom: [\"Ärger 🎉\"]");
    stream->WriteLine("");
    stream->WriteLine("# 日本語");
    stream->Close();
    QCOMPARE(FileContent(path), "custom: [\"Ärger 🎉\"]" + kLineEnd + "# 日本語" + kLineEnd);
    QCOMPARE(FolderEntries(folder.path()), QStringList{"FUNDING.yml"});
}

void CheckAtomicReplaceShowsNothingBeforeClose()
{
    QTemporaryDir folder;
    const QString path = folder.filePath("FUNDING.yml");
    WriteFile(path, "old");
    {
        // The stream lives only in this block, so it is destroyed without Close.
        auto stream = Create(path, CreateMode::AtomicReplace);
        stream->Write("new");
        QCOMPARE(FileContent(path), QByteArray("old"));
    }
    QCOMPARE(FolderSnapshot(folder.path()), (QMap<QString, QByteArray>{{path, "old"}}));
}

void CheckAtomicReplaceFailingAtCloseKeepsWhatIsThere()
{
    QTemporaryDir folder;
    const QString path = folder.filePath("target");
    WriteFile(path, "old");
    auto stream = Create(path, CreateMode::AtomicReplace);
    stream->Write("new");
    // A folder holding a file now stands where the target was, so the rename at Close cannot take
    // its place.
    QVERIFY(QFile::remove(path));
    WriteFile(path + "/inside", "kept");
    try {
        stream->Close();
        QFAIL("Close did not fail");
    } catch (const IOException& e) {
        QVERIFY(!e.Message().empty());
    }
    // Destroying the stream before the snapshot counts whatever it removes as it goes.
    stream.reset();
    QCOMPARE(FolderSnapshot(folder.path()),
             (QMap<QString, QByteArray>{{path, "<folder>"}, {path + "/inside", "kept"}}));
}
