#pragma once
// Processes that a test's command line started and noted in a file, one
// process id a line (echo $! >> file), so that the test can learn which of
// them still run once nothing of the line should.
#include <QList>
#include <QString>

QList<qint64> NotedProcesses(const QString& file);

// Those of processes that still run. A zombie has ended: where nothing reaps
// orphans (PID 1 of some containers) it stays in the process table.
QList<qint64> StillRunning(const QList<qint64>& processes);
