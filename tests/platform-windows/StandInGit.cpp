#include "StandInGit.h"

#include <QDir>
#include <QFile>

#include "support/GitSandbox.h"

StandInGit::StandInGit(const QString& buildFolder)
{
    // Where CMakeLists.txt builds it.
    const QDir folder(buildFolder + "/stand-in/Program Files (x86)/Git/cmd");
    program_ = QDir::toNativeSeparators(folder.absoluteFilePath("git.exe"));
    const QString path =
        QDir::toNativeSeparators(folder.absolutePath()) + ';' + qEnvironmentVariable("PATH");
    qputenv("PATH", path.toLocal8Bit());
    qputenv("RAVELOCK_GIT_LOG", QDir::toNativeSeparators(log()).toUtf8());
}

QList<GitRun> StandInGit::runs() const
{
    QList<GitRun> runs;
    // A line for each run; in it, each field ends with a NUL.
    for (const QByteArray& line : FileContent(log()).split('\n')) {
        if (line.isEmpty()) continue;
        QStringList fields;
        // Dropping the last NUL keeps split from adding an empty field: "a\0b\0" gives a and b.
        for (const QByteArray& field : line.chopped(1).split('\0')) {
            fields << QString::fromUtf8(field);
        }
        // value() yields empty strings for missing fields.
        runs << GitRun{fields.value(0), fields.value(1), fields.mid(2)};
    }
    return runs;
}

void StandInGit::clear() const
{
    QFile::remove(log());
}
