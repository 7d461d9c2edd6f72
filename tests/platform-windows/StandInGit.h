#pragma once
// The stand-in git.exe (git_stand_in.cpp) as a test sees it: put first on
// PATH, where the program looks for Git, with a log of its runs of the test's
// own.
#include <QList>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

// One run of a program that recorded itself in the log.
struct GitRun {
    QString program;  // the path of the executable that ran
    QString folder;   // its working folder
    QStringList arguments;
};

class StandInGit {
public:
    // The stand-in, built below buildFolder (the build folder of
    // tests/platform-windows), goes first on PATH; every git.exe started
    // from now on records itself in this object's log.
    explicit StandInGit(const QString& buildFolder);

    QString program() const { return program_; }
    QString log() const { return log_.filePath("runs"); }
    // The runs recorded since the last clear, in order.
    QList<GitRun> runs() const;
    void clear() const;

private:
    QString program_;
    QTemporaryDir log_;
};
