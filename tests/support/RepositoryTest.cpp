/*
 * Shared fixture of the window tests. initTestCase makes the one RepositoryWindow, init gives each
 * test a new GitSandbox before resetting the window, and cleanup drops the sandbox. The helpers
 * build Git history through RunGitSteps, so a failing step stops the sequence and fails the test
 * with Git's standard error.
 */
#include "support/RepositoryTest.h"

#include <QFile>
#include <QList>
#include <QRegularExpression>
#include <QStringList>
#include <QTest>

namespace {

// Runs each step of Git in the folder; at the first that fails, false, and
// the test fails with Git's reason.
bool RunGitSteps(const QString& folder, const QList<QStringList>& steps)
{
    // Stops at the first step with a nonzero exit code; the steps after it are not run.
    for (const QStringList& step : steps) {
        const GitResult result = RunGit(folder, step);
        if (result.exitCode != 0) {
            const QByteArray reason = "git " + step.join(' ').toUtf8() + ": " + result.errors;
            QTest::qFail(reason.constData(), __FILE__, __LINE__);
            return false;
        }
    }
    return true;
}

}  // namespace

QString RepositoryTest::publishedFolder() const
{
    const QString remote = sandbox->createRemote("alice", "demo");
    const QString folder = sandbox->createFolder("project", {{"hello.txt", "hello\n"}});
    // The commit needs no identity of its own, because the sandbox's environment supplies one.
    const bool published = RunGitSteps(folder, {{"init", "--quiet"},
                                                {"add", "."},
                                                {"commit", "--quiet", "-m", "first commit"},
                                                {"remote", "add", "origin", remote},
                                                {"push", "--quiet", "-u", "origin", "main"}});
    return published ? folder : QString();
}

bool RepositoryTest::pushFromElsewhere(const QString& file, const QByteArray& content) const
{
    const QString elsewhere = sandbox->root() + "/elsewhere";
    // The first call clones the remote into root/elsewhere; later calls fast-forward that clone,
    // so each push builds on the last.
    const bool ready =
        QFile::exists(elsewhere)
            ? RunGitSteps(elsewhere,
                          {{"pull", "--quiet", "--ff-only", "origin", "refs/heads/main"}})
            : RunGitSteps(sandbox->root(),
                          {{"clone", "--quiet", sandbox->remotePath("alice", "demo"), elsewhere}});
    if (!ready) return false;
    WriteFile(elsewhere + '/' + file, content);
    // HEAD:refs/heads/main pushes the current branch to main, whatever its local name.
    return RunGitSteps(elsewhere, {{"add", "."},
                                   {"commit", "--quiet", "-m", "Their change"},
                                   {"push", "--quiet", "origin", "HEAD:refs/heads/main"}});
}

void RepositoryTest::fillFields() const
{
    window->type("TextFieldCommit", "Change");
    window->type("TextFieldRepoName", "demo");
    window->type("TextFieldUserName", "alice");
}

void RepositoryTest::initTestCase()
{
    window = std::make_unique<RepositoryWindow>();
}

void RepositoryTest::init()
{
    // A misused process, such as reading standard error that was merged into
    // standard output, is only ever told on the program's own error output.
    QTest::failOnWarning(QRegularExpression("^QProcess::"));
    // A new sandbox per test points Git's environment at a fresh home and remotes before the
    // window is reset.
    sandbox = std::make_unique<GitSandbox>();
    window->reset();
}

void RepositoryTest::cleanup()
{
    sandbox.reset();
}
