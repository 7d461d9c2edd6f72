/*
 * Checks, byte for byte, what TextOutputStream writes. ExactBytesRows declares the data columns
 * and rows. CheckExactBytes runs once for each row, reads the row with QFETCH, writes the same
 * text and compares both the file and the folder.
 */
#include "support/ExactBytes.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

#include "framework/files/FolderItem.h"
#include "support/GitSandbox.h"

using CreateMode = TextOutputStream::CreateMode;

namespace {

#ifdef _WIN32
// The line end that WriteLine is expected to add on this platform.
const QByteArray kLineEnd = "\r\n";
#else
const QByteArray kLineEnd = "\n";
#endif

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
    // A null before leaves the path free; the longer old text shows that a replace leaves no tail
    // of it.
    if (!before.isNull()) WriteFile(path, before);
    auto stream =
        TextOutputStream::Create(FolderItem(QDir::toNativeSeparators(path).toStdString()), mode);
    stream->Write("custom: [\"Ärger 🎉\"]");
    stream->WriteLine("");
    stream->WriteLine("# 日本語");
    stream->Close();
    QCOMPARE(FileContent(path), "custom: [\"Ärger 🎉\"]" + kLineEnd + "# 日本語" + kLineEnd);
    // Only the target remains: no temporary file is left beside it.
    QCOMPARE(FolderEntries(folder.path()), QStringList{"FUNDING.yml"});
}
