#pragma once
// Every item below a folder with the bytes of each file, a link by where it
// leads: two snapshots compare equal when nothing in the folder changed.
#include <QByteArray>
#include <QMap>
#include <QString>

QMap<QString, QByteArray> FolderSnapshot(const QString& folder);
