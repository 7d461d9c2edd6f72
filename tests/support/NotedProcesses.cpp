#include "support/NotedProcesses.h"

#include "support/GitSandbox.h"

#include <sys/types.h>
#include <csignal>

QList<qint64> NotedProcesses(const QString& file)
{
    QList<qint64> processes;
    for (const QByteArray& line : FileContent(file).split('\n')) {
        if (!line.isEmpty()) processes.append(line.toLongLong());
    }
    return processes;
}

QList<qint64> StillRunning(const QList<qint64>& processes)
{
    QList<qint64> running;
    for (const qint64 process : processes) {
        if (::kill(static_cast<pid_t>(process), 0) != 0) continue;
        // The state follows the program's name, which is in parentheses
        // and may hold blanks and parentheses of its own.
        const QByteArray stat = FileContent(QString("/proc/%1/stat").arg(process));
        const qsizetype nameEnd = stat.lastIndexOf(')');
        if (nameEnd >= 0 && stat.mid(nameEnd + 2, 1) != "Z") running.append(process);
    }
    return running;
}
