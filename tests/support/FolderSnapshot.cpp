/*
 * Walks a folder recursively, hidden and system items included. Each full path maps to a file's
 * bytes, to "<folder>", or to "-> " followed by a link's target.
 */
#include "support/FolderSnapshot.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>

#include "support/GitSandbox.h"

QMap<QString, QByteArray> FolderSnapshot(const QString& folder)
{
    QMap<QString, QByteArray> items;
    // Links are not followed: what they lead to is seen where it lies.
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QFileInfo info = it.fileInfo();
        // The link test comes first, since a link to a folder also counts as a folder.
        items[path] = info.isSymLink() ? "-> " + info.symLinkTarget().toUtf8()
                      : info.isDir()   ? QByteArray("<folder>")
                                       : FileContent(path);
    }
    return items;
}
