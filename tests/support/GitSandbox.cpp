/*
 * Builds a throwaway Git world. The GitSandbox constructor creates home and remotes in its
 * QTemporaryDir, writes a global config there and points this process's environment at it. Every
 * git started afterwards, whether by RunGit or by the program under test, then uses that config.
 * The free functions run git and read repositories, files and folders for the checks. Failures go
 * to Fail, which marks the running test failed but lets the caller go on.
 */
#include "support/GitSandbox.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTest>
#include <QtGlobal>

namespace {

// Fails the running test: a fixture that cannot set up its world leaves
// nothing worth checking.
void Fail(const QByteArray& reason)
{
    QTest::qFail(reason.constData(), __FILE__, __LINE__);
}

QString HomeOf(const QTemporaryDir& root)
{
    return root.filePath(QStringLiteral("home"));
}

}  // namespace

GitSandbox::GitSandbox()
{
    const QString home = HomeOf(root_);
    if (!root_.isValid() || !QDir().mkpath(home) ||
        !QDir().mkpath(root_.filePath(QStringLiteral("remotes")))) {
        Fail("cannot make the sandbox's folders: " + root_.errorString().toUtf8());
    }
    const QString config = home + QStringLiteral("/.gitconfig");
    // Verbatim commit messages let a test see the -m argument byte for byte;
    // https is refused outright, so a missed address rewrite fails at once
    // instead of going out to the network.
    WriteFile(config, QStringLiteral("[url \"file://%1/remotes/\"]\n"
                                     "\tinsteadOf = https://github.com/\n"
                                     "[init]\n\tdefaultBranch = main\n"
                                     "[commit]\n\tcleanup = verbatim\n"
                                     "[protocol \"https\"]\n\tallow = never\n")
                          .arg(root_.path())
                          .toUtf8());
    // These are set in this process, so each child process started later inherits them.
    qputenv("HOME", home.toUtf8());
    qputenv("GIT_CONFIG_GLOBAL", config.toUtf8());
    qputenv("GIT_CONFIG_NOSYSTEM", "1");
    qunsetenv("XDG_CONFIG_HOME");
    // No repository around the temporary folder may take part.
    qputenv("GIT_CEILING_DIRECTORIES", QDir::cleanPath(root_.path() + "/..").toUtf8());
    // A fixed author and committer let commits succeed without any user settings.
    qputenv("GIT_AUTHOR_NAME", "Test Author");
    qputenv("GIT_AUTHOR_EMAIL", "author@example.invalid");
    qputenv("GIT_COMMITTER_NAME", "Test Committer");
    qputenv("GIT_COMMITTER_EMAIL", "committer@example.invalid");
}

QString GitSandbox::remotePath(const QString& user, const QString& repository) const
{
    // User u and repository r give <root>/remotes/u/r.git.
    return root_.filePath(QStringLiteral("remotes/%1/%2.git").arg(user, repository));
}

QString GitSandbox::createRemote(const QString& user, const QString& repository) const
{
    const QString path = remotePath(user, repository);
    QDir().mkpath(path);
    // -b main makes main the bare repository's HEAD.
    const GitResult result = RunGit(path, {"init", "--quiet", "--bare", "-b", "main"});
    if (result.exitCode != 0) Fail("git init --bare failed: " + result.errors);
    return path;
}

QString GitSandbox::createFolder(const QString& name, const QMap<QString, QByteArray>& files) const
{
    const QString folder = root_.filePath(name);
    QDir().mkpath(folder);
    for (auto file = files.cbegin(); file != files.cend(); ++file) {
        // A name with slashes gets its folders, since WriteFile creates them.
        WriteFile(folder + '/' + file.key(), file.value());
    }
    return folder;
}

GitResult RunGit(const QString& directory, const QStringList& arguments)
{
    QProcess git;
    git.setWorkingDirectory(directory);
    git.start(QStringLiteral("git"), arguments);
    // -1 waits with no time limit; a crashed git counts as exit code -1.
    git.waitForFinished(-1);
    return {git.exitStatus() == QProcess::NormalExit ? git.exitCode() : -1,
            git.readAllStandardOutput(), git.readAllStandardError()};
}

QByteArray GitOutput(const QString& directory, const QStringList& arguments)
{
    const GitResult result = RunGit(directory, arguments);
    if (result.exitCode == 0) return result.output;
    Fail("git " + arguments.join(' ').toUtf8() + " failed in " + directory.toUtf8() + ": " +
         result.errors);
    // Reached only after a failure, which Fail recorded without returning.
    return {};
}

QList<QByteArray> CommitMessages(const QString& repository)
{
    QList<QByteArray> messages;
    // rev-list prints main's commits newest first, one hash a line; the empty piece after the last
    // line end is skipped.
    for (const QByteArray& commit : GitOutput(repository, {"rev-list", "main"}).split('\n')) {
        if (commit.isEmpty()) continue;
        const QByteArray raw = GitOutput(repository, {"cat-file", "commit", commit});
        // The message follows the first empty line of the commit object.
        messages << raw.mid(raw.indexOf("\n\n") + 2);
    }
    return messages;
}

QStringList TrackedFiles(const QString& repository)
{
    // -z ends each name with a NUL, so names come unquoted; the trailing empty piece is skipped
    // and the list is sorted.
    const QByteArray list = GitOutput(repository, {"ls-tree", "-r", "--name-only", "-z", "main"});
    QStringList files;
    for (const QByteArray& name : list.split('\0')) {
        if (!name.isEmpty()) files << QString::fromUtf8(name);
    }
    files.sort();
    return files;
}

QByteArray FileContent(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void WriteFile(const QString& path, const QByteArray& content)
{
    // Creates the parent folders first; Truncate drops any longer old content.
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        file.write(content) != content.size()) {
        Fail("cannot write " + path.toUtf8());
    }
}

void WriteScript(const QString& path, const QByteArray& script)
{
    WriteFile(path, "#!/bin/sh\n" + script);
    // Adds only the owner's execute bit to what the file already allows.
    QFile::setPermissions(path, QFile::permissions(path) | QFile::ExeOwner);
}

QStringList FolderEntries(const QString& folder)
{
    return QDir(folder).entryList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

QByteArray WaitForFileCommand(const QString& path)
{
    // 600 turns of 0.1 seconds make the minute; the path is put in single quotes for the shell.
    return "i=0; while [ ! -e '" + path.toUtf8() +
           "' ] && [ $i -lt 600 ]; do sleep 0.1; i=$((i+1)); done\n";
}
