#pragma once
// A world of Git of a test's own: a temporary folder with its own HOME and
// Git settings, in which GitHub's HTTPS addresses lead to local bare
// repositories (<root>/remotes/<user>/<repository>.git) and commits carry a
// fixed identity. Nothing it lets Git do reaches the network.
#include <QByteArray>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

class GitSandbox {
public:
    // Sets up the environment for every Git started from now on.
    GitSandbox();

    QString root() const { return root_.path(); }
    // The bare repository that GitHub's address of user/repository leads to.
    QString remotePath(const QString& user, const QString& repository) const;
    // Creates that bare repository, empty, with main as its branch.
    QString createRemote(const QString& user, const QString& repository) const;
    // A new folder under root with the files (name -> content) in it.
    QString createFolder(const QString& name, const QMap<QString, QByteArray>& files = {}) const;

private:
    QTemporaryDir root_;
};

struct GitResult {
    int exitCode = -1;
    QByteArray output;  // standard output
    QByteArray errors;  // standard error
};

// Runs git with the arguments in directory.
GitResult RunGit(const QString& directory, const QStringList& arguments);
// What git printed; when it failed, the empty text, and the test fails.
QByteArray GitOutput(const QString& directory, const QStringList& arguments);
// The messages of the commits of branch main, newest first, byte for byte.
QList<QByteArray> CommitMessages(const QString& repository);
// The paths that branch main holds, sorted.
QStringList TrackedFiles(const QString& repository);

// The whole content of a file; the empty text when it cannot be read.
QByteArray FileContent(const QString& path);
void WriteFile(const QString& path, const QByteArray& content);
// Writes an executable shell script, such as a git that stands in for Git.
void WriteScript(const QString& path, const QByteArray& script);
// The names in a folder, hidden ones included, sorted.
QStringList FolderEntries(const QString& folder);

// A shell command, for a hook or another script that Git runs, that waits
// until path exists, for a minute at most: Git stays at work until the test
// has done what it does meanwhile, and creates path.
QByteArray WaitForFileCommand(const QString& path);
