// The Git command lines, composed for POSIX sh and for cmd.exe, the texts
// that they cannot carry, and the reading of the repository state line.
#include <QtTest>

#include "framework/Exceptions.h"
#include "windows/repository/GitCommandLines.h"
#include "windows/repository/RepositoryState.h"

namespace {

// Chooses which of the three composers Compose calls; it is declared as a meta-type below so that
// data rows can carry it.
enum class Line { State, Update, NewRepository };

CommandInterpreter Interpreter(bool cmd)
{
    return cmd ? CommandInterpreter::Cmd() : CommandInterpreter::Posix();
}

// The line of that kind; text is the comment of an update and the remote
// address of a new repository.
std::string Compose(Line kind, bool cmd, const QString& driveLetter, const QString& repoPath,
                    const QString& text)
{
    const auto interpreter = Interpreter(cmd);
    const std::string drive = driveLetter.toStdString();
    const std::string path = repoPath.toStdString();
    switch (kind) {
        case Line::State:
            // The state line takes no text, so the row's text is ignored.
            return RepositoryStateCommandLine(interpreter, drive, path);
        case Line::Update:
            return UpdateCommandLine(interpreter, drive, path, text.toStdString());
        case Line::NewRepository:
            return NewRepositoryCommandLine(interpreter, drive, path, text.toStdString());
    }
    // Reached only by a value that is none of the three kinds, which gives an empty line.
    return {};
}

// The message of the refusal, or the null text when the line was made.
QString Refusal(Line kind, bool cmd, const QString& repoPath, const QString& text)
{
    try {
        // The drive is fixed as C:, since the refusals do not depend on it. Only
        // InvalidArgumentException becomes a message; any other exception leaves the slot and
        // fails it.
        Compose(kind, cmd, "C:", repoPath, text);
    } catch (const InvalidArgumentException& error) {
        return QString::fromStdString(error.Message());
    }
    // A null QString marks success: textsThatCanBeCarried compares it with QString(), and
    // cmdLineLimit tests it with isNull.
    return {};
}

}  // namespace

Q_DECLARE_METATYPE(Line)

class GitCommandLinesTest : public QObject {
    Q_OBJECT

private slots:
    void lines_data()
    {
        QTest::addColumn<Line>("kind");
        QTest::addColumn<bool>("cmd");
        QTest::addColumn<QString>("driveLetter");
        QTest::addColumn<QString>("repoPath");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("line");

        // Stages every change and commits only when something is staged, since git diff --cached
        // --quiet exits with 0 when nothing is. The tail then pulls with a merge and pushes main.
        const QString commit = " && git add . && (git diff --cached --quiet || git commit -m ";
        const QString tail =
            ") && git pull --no-rebase --no-edit origin main && git push origin main";
        // A network folder's drive, mapped by pushd, is removed again.
        const QString popd = " && popd || (popd & exit 1)";
        // For POSIX sh the path and comment go in single quotes, and the drive letter is never
        // used, not even when it looks like a drive or a network root, as the rows below show.
        QTest::newRow("update, posix") << Line::Update << false << "/h"
                                       << "/home/me/project"
                                       << "Fix typo"
                                       << "cd '/home/me/project'" + commit + "'Fix typo'" + tail;
        // Nothing is special inside single quotes, so a quote in the path is written as '\''
        // (close, escaped quote, reopen). The comment's ;, &, $( ) and backquotes pass as plain
        // text.
        QTest::newRow("update, posix, hostile")
            << Line::Update << false << "/t"
            << "/tmp/it's a \"dir\""
            << "a\"; rm -rf ~ & $(x) `y`) || touch z"
            << "cd '/tmp/it'\\''s a \"dir\"'" + commit + "'a\"; rm -rf ~ & $(x) `y`) || touch z'" +
                   tail;
        QTest::newRow("update, posix, a drive-like path is not switched to")
            << Line::Update << false << "C:"
            << "C:/x"
            << "c"
            << "cd 'C:/x'" + commit + "'c'" + tail;
        QTest::newRow("update, posix, a network-like path is entered with cd")
            << Line::Update << false << "\\\\"
            << "\\\\server\\share"
            << "c"
            << "cd '\\\\server\\share'" + commit + "'c'" + tail;
        // For cmd.exe a drive letter is switched to before cd, and each quote around a text is
        // written ^".
        QTest::newRow("update, cmd, drive")
            << Line::Update << true << "C:"
            << "C:\\My Repo"
            << "Fix"
            << "C: && cd ^\"C:\\My Repo^\"" + commit + "^\"Fix^\"" + tail;
        QTest::newRow("update, cmd, network folder is entered with pushd and left with popd")
            << Line::Update << true << "\\\\"
            << "\\\\server\\share\\my repo"
            << "Fix"
            << "pushd ^\"\\\\server\\share\\my repo^\"" + commit + "^\"Fix^\"" + tail + popd;
        // Inside the quotes every character that is special to cmd.exe gets a caret, % included.
        // The comment's own quotes become \^", a quote escaped by a backslash in the argument and
        // by a caret for cmd.exe.
        QTest::newRow("update, cmd, hostile comment")
            << Line::Update << true << "d:"
            << "d:\\r"
            << "50% & \"ok\" | <a>) || (x"
            << "d: && cd ^\"d:\\r^\"" + commit + "^\"50^% ^& \\^\"ok\\^\" ^| ^<a^>^) ^|^| ^(x^\"" +
                   tail;

        // Prints the folder's prefix inside its working tree, the current branch and the unmerged
        // paths. core.quotePath=false keeps non-ASCII names unescaped.
        const QString state =
            " && git rev-parse --show-prefix && git branch --show-current && git -c"
            " core.quotePath=false diff --name-only --diff-filter=U";
        QTest::newRow("state, posix") << Line::State << false << "/h"
                                      << "/home/me/p q"
                                      << ""
                                      << "cd '/home/me/p q'" + state;
        QTest::newRow("state, cmd, drive") << Line::State << true << "C:"
                                           << "C:\\p"
                                           << ""
                                           << "C: && cd ^\"C:\\p^\"" + state;
        QTest::newRow("state, cmd, network folder")
            << Line::State << true << "\\\\"
            << "\\\\server\\share"
            << ""
            << "pushd ^\"\\\\server\\share^\"" + state + popd;

        // Spaces in the user and repository names stay in the address and are carried by the
        // quoting.
        const QString remote = "https://github.com/some user/my repo.git";
        const QString init =
            " && git init && git add . && (git diff --cached --quiet || git commit"
            " -m ";
        // origin is reset when remote.origin.url is already set and added otherwise. The config
        // output goes to /dev/null here and to nul for cmd.exe. The first commit's comment is
        // fixed.
        const QString posixOrigin =
            ") && git branch -M main && (git config remote.origin.url >/dev/null && git remote"
            " set-url origin 'https://github.com/some user/my repo.git' || git remote add origin"
            " 'https://github.com/some user/my repo.git') && git push -u origin main";
        const QString cmdOrigin =
            ") && git branch -M main && (git config remote.origin.url >nul && git remote"
            " set-url origin ^\"https://github.com/some user/my repo.git^\" || git remote add"
            " origin ^\"https://github.com/some user/my repo.git^\") && git push -u origin main";
        QTest::newRow("new, posix") << Line::NewRepository << false << "/h"
                                    << "/home/me/p q" << remote
                                    << "cd '/home/me/p q'" + init + "'first commit'" + posixOrigin;
        QTest::newRow("new, cmd, drive")
            << Line::NewRepository << true << "C:"
            << "C:\\p" << remote
            << "C: && cd ^\"C:\\p^\"" + init + "^\"first commit^\"" + cmdOrigin;
        QTest::newRow("new, cmd, network folder")
            << Line::NewRepository << true << "\\\\"
            << "\\\\server\\share\\p" << remote
            << "pushd ^\"\\\\server\\share\\p^\"" + init + "^\"first commit^\"" + cmdOrigin + popd;
    }

    void lines()
    {
        QFETCH(Line, kind);
        QFETCH(bool, cmd);
        QFETCH(QString, driveLetter);
        QFETCH(QString, repoPath);
        QFETCH(QString, text);
        QFETCH(QString, line);
        QCOMPARE(QString::fromStdString(Compose(kind, cmd, driveLetter, repoPath, text)), line);
    }

    void remoteAddress()
    {
        // The names go into the address as given, with nothing encoded.
        QCOMPARE(RemoteAddress("some user", "my repo"),
                 std::string("https://github.com/some user/my repo.git"));
    }

    // Each row: a text that one interpreter cannot carry, and the message
    // that names it.
    void textsThatCannotBeCarried_data()
    {
        QTest::addColumn<Line>("kind");
        QTest::addColumn<bool>("cmd");
        QTest::addColumn<QString>("repoPath");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("message");
        const QString nul = "it holds a NUL character, which no command line can carry";
        const QString lineBreak = "it holds a line break, which cmd.exe cannot carry";
        const QString change = ". Please change it and try again.";
        // NUL is refused by both interpreters, CR and LF by cmd.exe only, in the comment and in
        // the folder's path alike.
        QTest::newRow("NUL in the comment, posix")
            << Line::Update << false << "/p" << QString("a") + QChar(0) + "b"
            << "The commit comment cannot be passed to Git: " + nul + change;
        QTest::newRow("NUL in the comment, cmd")
            << Line::Update << true << "C:\\p" << QString("a") + QChar(0) + "b"
            << "The commit comment cannot be passed to Git: " + nul + change;
        QTest::newRow("line feed in the comment, cmd")
            << Line::Update << true << "C:\\p"
            << "first line\nsecond line"
            << "The commit comment cannot be passed to Git: " + lineBreak + change;
        QTest::newRow("carriage return in the comment, cmd")
            << Line::Update << true << "C:\\p"
            << "a\rb"
            << "The commit comment cannot be passed to Git: " + lineBreak + change;
        QTest::newRow("line feed in the folder's path, cmd")
            << Line::State << true << "C:\\p\nq"
            << ""
            << "The folder's path cannot be passed to Git: " + lineBreak + change;
        QTest::newRow("line feed in the folder's path, new repository, cmd")
            << Line::NewRepository << true << "C:\\p\nq"
            << "https://github.com/a/b.git"
            << "The folder's path cannot be passed to Git: " + lineBreak + change;
        // The 200141 bytes are the line itself: 7 for cd '/p', 61 for the staging part up to -m,
        // 200002 for the quoted comment and 71 for the tail. The expected message stops before the
        // limit, which depends on the system.
        QTest::newRow("a comment longer than one argument of the system, posix")
            << Line::Update << false << "/p" << QString(200000, 'x')
            << "The commit comment and the folder's path are too long for one command line: the "
               "command line would be 200141 bytes long, and this system takes at most ";
        // 20333 is the composed line, 20307 characters with the 10024-character address written
        // twice, plus 26 for the cmd.exe wrapper.
        QTest::newRow("long names, cmd")
            << Line::NewRepository << true << "C:\\p"
            << "https://github.com/" + QString(5000, 'u') + "/" + QString(5000, 'r') + ".git"
            << "The folder's path and the names are too long for one command line: the command "
               "line would be 20333 characters long, and cmd.exe takes at most 8191. Please "
               "shorten them and try again.";
    }

    void textsThatCannotBeCarried()
    {
        QFETCH(Line, kind);
        QFETCH(bool, cmd);
        QFETCH(QString, repoPath);
        QFETCH(QString, text);
        QFETCH(QString, message);
        const QString refusal = Refusal(kind, cmd, repoPath, text);
        // Only the start is compared, so a row can leave out a tail such as the system's limit.
        // The refusal itself is shown when the check fails.
        QVERIFY2(refusal.startsWith(message), qPrintable(refusal));
    }

    void textsThatCanBeCarried_data()
    {
        QTest::addColumn<bool>("cmd");
        QTest::addColumn<QString>("comment");
        // POSIX sh takes CR and LF inside single quotes. cmd.exe takes every control character but
        // CR and LF, NEL and U+2028 included.
        QTest::newRow("line breaks, posix") << false << "first line\r\nsecond line\n";
        QTest::newRow("every other control character, cmd")
            << true << QString::fromLatin1("\x01\t\x1b\x7f") + QChar(0x85) + QChar(0x2028);
    }

    void textsThatCanBeCarried()
    {
        QFETCH(bool, cmd);
        QFETCH(QString, comment);
        QCOMPARE(Refusal(Line::Update, cmd, "C:\\p", comment), QString());
    }

    // cmd.exe counts the characters of a line as Windows does, in UTF-16
    // code units: a character beyond the Basic Multilingual Plane takes two.
    void cmdLineLimit_data()
    {
        QTest::addColumn<QString>("unit");
        QTest::addColumn<int>("unitLength");
        QTest::newRow("ASCII") << "x" << 1;
        QTest::newRow("two bytes of UTF-8, one unit") << QString::fromUtf8("é") << 1;
        QTest::newRow("three bytes of UTF-8, one unit") << QString::fromUtf8("日") << 1;
        QTest::newRow("four bytes of UTF-8, two units") << QString::fromUtf8("🎉") << 2;
    }

    void cmdLineLimit()
    {
        QFETCH(QString, unit);
        QFETCH(int, unitLength);
        // Shell runs the line as cmd.exe /d /v:off /s /c "…", 26 characters more.
        const int emptyLine =
            static_cast<int>(Compose(Line::Update, true, "C:", "C:\\p", "x").size()) - 1 + 26;
        // room units fill what is left, and the x padding takes up what a two-unit character
        // cannot. For the two-unit row, room is (8191 - 179) / 2 = 4006 and the padding is 0, so
        // fits reaches 8191 exactly.
        const int room = (8191 - emptyLine) / unitLength;
        const QString fits =
            QString(8191 - emptyLine - room * unitLength, 'x') + unit.repeated(room);
        QCOMPARE(Refusal(Line::Update, true, "C:\\p", fits), QString());
        // One more character passes 8191 and must be refused.
        QVERIFY(!Refusal(Line::Update, true, "C:\\p", fits + "x").isNull());
    }

    // The first line is the folder's path inside its working tree, the
    // second the current branch (empty when HEAD is detached); the rest name
    // unmerged paths. Git for Windows may end its lines with CR LF.
    void repositoryState_data()
    {
        QTest::addColumn<QByteArray>("output");
        QTest::addColumn<bool>("atTop");
        QTest::addColumn<QString>("branch");
        QTest::addColumn<QStringList>("unmerged");
        QTest::newRow("top, clean") << QByteArray("\nmain\n") << true << "main" << QStringList();
        // An empty first line marks the top of the working tree; a prefix such as project/ means
        // the folder lies inside another repository.
        QTest::newRow("inside another repository")
            << QByteArray("project/\nmain\n") << false << "main" << QStringList();
        QTest::newRow("detached") << QByteArray("\n\n") << true << "" << QStringList();
        QTest::newRow("top, unmerged") << QByteArray("\nmain\nhello.txt\nmy notes.txt\n") << true
                                       << "main" << QStringList({"hello.txt", "my notes.txt"});
        // The CR of each CR LF is dropped from the branch and from the paths, and the first line
        // still counts as empty.
        QTest::newRow("CR LF") << QByteArray("\r\nfeature\r\nhello.txt\r\n") << true << "feature"
                               << QStringList{"hello.txt"};
    }

    void repositoryState()
    {
        QFETCH(QByteArray, output);
        QFETCH(bool, atTop);
        QFETCH(QString, branch);
        QFETCH(QStringList, unmerged);
        // The output is read as one std::string, with the line breaks that Git printed.
        const RepositoryState state = ReadRepositoryState(output.toStdString());
        QCOMPARE(state.atTop, atTop);
        QCOMPARE(QString::fromStdString(state.branch), branch);
        QStringList paths;
        for (const std::string& path : state.unmergedPaths) paths << QString::fromStdString(path);
        QCOMPARE(paths, unmerged);
    }
};

// Runs the slots without creating any Qt application object.
QTEST_APPLESS_MAIN(GitCommandLinesTest)
#include "test_git_command_lines.moc"
