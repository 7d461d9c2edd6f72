#pragma once
// Settings of the whole test process that a test changes for a while: each
// is put back when its scope ends, also when a failed check ends the test
// early, so that no later test runs under it.
#include "framework/process/Shell.h"

#include <QByteArray>
#include <QDir>
#include <QString>
#include <QtGlobal>

#include <chrono>

// Sets an environment variable until the end of the scope.
class ScopedVariable {
public:
    ScopedVariable(const char* name, const QByteArray& value)
        : name_(name), had_(qEnvironmentVariableIsSet(name)), old_(qgetenv(name))
    {
        qputenv(name, value);
    }
    ~ScopedVariable() { had_ ? qputenv(name_, old_) : qunsetenv(name_); }
    ScopedVariable(const ScopedVariable&) = delete;
    ScopedVariable& operator=(const ScopedVariable&) = delete;

private:
    const char* name_;
    bool had_;
    QByteArray old_;
};

// Makes folder the process's current folder until the end of the scope.
class ScopedCurrentFolder {
public:
    explicit ScopedCurrentFolder(const QString& folder) : old_(QDir::currentPath())
    {
        QDir::setCurrent(folder);
    }
    ~ScopedCurrentFolder() { QDir::setCurrent(old_); }
    ScopedCurrentFolder(const ScopedCurrentFolder&) = delete;
    ScopedCurrentFolder& operator=(const ScopedCurrentFolder&) = delete;

private:
    QString old_;
};

// Shortens the time that a line may go on once the program quits or its
// shell is released, from the program's two minutes.
class ScopedTimeLimitAfterQuit {
public:
    explicit ScopedTimeLimitAfterQuit(std::chrono::milliseconds limit)
    {
        Shell::SetTimeLimitAfterQuit(limit);
    }
    ~ScopedTimeLimitAfterQuit() { Shell::SetTimeLimitAfterQuit(std::chrono::minutes(2)); }
    ScopedTimeLimitAfterQuit(const ScopedTimeLimitAfterQuit&) = delete;
    ScopedTimeLimitAfterQuit& operator=(const ScopedTimeLimitAfterQuit&) = delete;
};
