// The two Git command lines, composed for POSIX sh and for cmd.exe.
#include <QtTest>

#include "windows/repository/GitCommandLines.h"

class GitCommandLinesTest : public QObject {
    Q_OBJECT

private slots:
    void updateLine_data()
    {
        QTest::addColumn<bool>("cmd");
        QTest::addColumn<QString>("driveLetter");
        QTest::addColumn<QString>("repoPath");
        QTest::addColumn<QString>("comment");
        QTest::addColumn<QString>("line");

        const QString tail = " && git pull origin main && git push origin main";
        QTest::newRow("posix plain")
            << false << "/h"
            << "/home/me/project"
            << "Fix typo"
            << "cd '/home/me/project' && git add . && git commit -m 'Fix typo'" + tail;
        QTest::newRow("posix hostile") << false << "/t"
                                       << "/tmp/it's a \"dir\""
                                       << "a\"; rm -rf ~ & $(x) `y`"
                                       << "cd '/tmp/it'\\''s a \"dir\"' && git add . && git commit "
                                          "-m 'a\"; rm -rf ~ & $(x) `y`'" +
                                              tail;
        QTest::newRow("posix drive-like path is not switched to")
            << false << "C:"
            << "C:/x"
            << "c"
            << "cd 'C:/x' && git add . && git commit -m 'c'" + tail;
        QTest::newRow("cmd drive")
            << true << "C:"
            << "C:\\My Repo"
            << "Fix"
            << "C: && cd ^\"C:\\My Repo^\" && git add . && git commit -m ^\"Fix^\"" + tail;
        QTest::newRow("cmd network path has no drive switch")
            << true << "\\\\"
            << "\\\\server\\share"
            << "Fix"
            << "cd ^\"\\\\server\\share^\" && git add . && git commit -m ^\"Fix^\"" + tail;
        QTest::newRow("cmd hostile comment") << true << "d:"
                                             << "d:\\r"
                                             << "50% & \"ok\" | <a>"
                                             << "d: && cd ^\"d:\\r^\" && git add . && git commit "
                                                "-m ^\"50^% ^& \\^\"ok\\^\" ^| ^<a^>^\"" +
                                                    tail;
    }

    void updateLine()
    {
        QFETCH(bool, cmd);
        QFETCH(QString, driveLetter);
        QFETCH(QString, repoPath);
        QFETCH(QString, comment);
        QFETCH(QString, line);
        const auto interpreter = cmd ? CommandInterpreter::Cmd() : CommandInterpreter::Posix();
        QCOMPARE(QString::fromStdString(UpdateCommandLine(interpreter, driveLetter.toStdString(),
                                                          repoPath.toStdString(),
                                                          comment.toStdString())),
                 line);
    }

    void newRepositoryLine()
    {
        const std::string remote = RemoteAddress("some user", "my repo");
        QCOMPARE(remote, std::string("https://github.com/some user/my repo.git"));
        QCOMPARE(
            NewRepositoryCommandLine(CommandInterpreter::Posix(), "/h", "/home/me/p q", remote),
            std::string("cd '/home/me/p q' && git init && git add . && git commit -m 'first commit'"
                        " && git branch -M main && git remote add origin"
                        " 'https://github.com/some user/my repo.git' && git push -u origin main"));
        QCOMPARE(NewRepositoryCommandLine(CommandInterpreter::Cmd(), "C:", "C:\\p", remote),
                 std::string(
                     "C: && cd ^\"C:\\p^\" && git init && git add . && git commit -m"
                     " ^\"first commit^\" && git branch -M main && git remote add origin"
                     " ^\"https://github.com/some user/my repo.git^\" && git push -u origin main"));
    }
};

QTEST_APPLESS_MAIN(GitCommandLinesTest)
#include "test_git_command_lines.moc"
