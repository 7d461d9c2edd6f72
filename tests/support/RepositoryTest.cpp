#include "support/RepositoryTest.h"

#include <QStringList>
#include <QTest>

QString RepositoryTest::publishedFolder() const
{
    const QString remote = sandbox->createRemote("alice", "demo");
    const QString folder = sandbox->createFolder("project", {{"hello.txt", "hello\n"}});
    for (const QStringList& step : {QStringList{"init", "--quiet"}, QStringList{"add", "."},
                                    QStringList{"commit", "--quiet", "-m", "first commit"},
                                    QStringList{"remote", "add", "origin", remote},
                                    QStringList{"push", "--quiet", "-u", "origin", "main"}}) {
        const GitResult result = RunGit(folder, step);
        if (result.exitCode != 0) {
            const QByteArray reason = "git " + step.join(' ').toUtf8() + ": " + result.errors;
            QTest::qFail(reason.constData(), __FILE__, __LINE__);
            return {};
        }
    }
    return folder;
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
    sandbox = std::make_unique<GitSandbox>();
    window->reset();
}

void RepositoryTest::cleanup()
{
    sandbox.reset();
}
