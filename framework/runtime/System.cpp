#include "framework/runtime/System.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <QUrl>

namespace {

#ifdef _WIN32
constexpr QChar kListSeparator = u';';
#else
constexpr QChar kListSeparator = u':';
#endif

// A folder named from its root: on Windows a drive and its root ("C:\") or
// a network share ("\\server\share"), never a path relative to the current
// folder or drive.
bool IsAbsoluteFolder(const QString& entry)
{
#ifdef _WIN32
    const QString path = QDir::fromNativeSeparators(entry);
    return path.startsWith(u"//") ||
           (path.size() >= 3 && path[0].isLetter() && path[1] == u':' && path[2] == u'/');
#else
    return entry.startsWith(u'/');
#endif
}

// The names that the interpreter tries for name, in its order.
QStringList Candidates(const QString& name)
{
#ifdef _WIN32
    QString extensions = qEnvironmentVariable("PATHEXT");
    if (extensions.isEmpty()) extensions = QStringLiteral(".COM;.EXE;.BAT;.CMD");
    QStringList names;
    for (const QString& extension : extensions.split(u';', Qt::SkipEmptyParts)) {
        names << name + extension.toLower();
    }
    return names;
#else
    return {name};
#endif
}

bool IsProgram(const QFileInfo& file)
{
#ifdef _WIN32
    // The extension makes a file a program there.
    return file.isFile();
#else
    return file.isFile() && file.isExecutable();
#endif
}

}  // namespace

namespace System {

void GotoURL(const std::string& address)
{
    QDesktopServices::openUrl(QUrl(QString::fromStdString(address)));
}

std::string FindProgram(const std::string& name)
{
    const QString path = QProcessEnvironment::systemEnvironment().value(QStringLiteral("PATH"));
    const QStringList candidates = Candidates(QString::fromStdString(name));
    for (QString entry : path.split(kListSeparator)) {
#ifdef _WIN32
        // cmd.exe takes an entry between double quotes as the folder inside.
        if (entry.size() >= 2 && entry.startsWith(u'"') && entry.endsWith(u'"')) {
            entry = entry.mid(1, entry.size() - 2);
        }
#endif
        if (!IsAbsoluteFolder(entry)) continue;
        const QDir folder(entry);
        for (const QString& candidate : candidates) {
            const QFileInfo file(folder.filePath(candidate));
            if (IsProgram(file)) {
                return QDir::toNativeSeparators(file.absoluteFilePath()).toStdString();
            }
        }
    }
    return {};
}

}  // namespace System
