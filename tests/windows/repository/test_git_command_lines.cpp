// The Git command lines, composed for POSIX sh and for cmd.exe, the texts
// that they cannot carry, and the reading of the repository state line.
#include <QtTest>

#include "framework/base/Exceptions.h"
#include "windows/repository/GitCommandLines.h"
#include "windows/repository/RepositoryState.h"

namespace {

enum class Line { GitFolder, State, Update, NewRepository };

// Picks the quoting that the expected lines show: false gives POSIX sh, which wraps a text in
// single quotes, and true gives cmd.exe, which wraps it in ^" … ^" and puts a caret before each
// special character.
CommandInterpreter Interpreter(bool cmd)
{
    return cmd ? CommandInterpreter::Cmd() : CommandInterpreter::Posix();
}

// Where Git is, as the program finds it on each platform.
std::string GitProgram(bool cmd)
{
    // Readable swaps the quoted form of this path back to "git", so the tables stay short;
    // gitByItsFullPath uses other paths to show that the composers write whatever program the
    // setting names.
    return cmd ? "C:\\Program Files\\Git\\cmd\\git.exe" : "/usr/bin/git";
}

// The line of that kind; text is the comment of an update and the remote
// address of a new repository.
std::string Compose(Line kind, bool cmd, const QString& driveLetter, const QString& repoPath,
                    const QString& text)
{
    // driveLetter decides how cmd.exe enters the folder: with "C:" the line switches drive and
    // then runs cd, and with "\\\\" it enters through pushd and ends with popd; the POSIX lines
    // use cd whatever it holds.
    const GitLineSetting setting{Interpreter(cmd), GitProgram(cmd), driveLetter.toStdString(),
                                 repoPath.toStdString()};
    switch (kind) {
        case Line::GitFolder:
            return GitFolderCommandLine(setting);
        case Line::State:
            return RepositoryStateCommandLine(setting);
        case Line::Update:
            return UpdateCommandLine(setting, text.toStdString());
        case Line::NewRepository:
            return NewRepositoryCommandLine(setting, text.toStdString());
    }
    // Reached only when kind holds a value outside the four enumerators; the empty line would then
    // fail the comparison.
    return {};
}

// The line as the tables write it: "git" for each call of the Git program.
QString Readable(const std::string& line, bool cmd)
{
    // Every call of Git is replaced, not just the first; for POSIX, '/usr/bin/git' becomes git,
    // and for cmd.exe, ^"C:\Program Files\Git\cmd\git.exe^" becomes git.
    return QString::fromStdString(line).replace(
        QString::fromStdString(Interpreter(cmd).quote(GitProgram(cmd))), "git");
}

// The message of the refusal, or the null text when the line was made.
QString Refusal(Line kind, bool cmd, const QString& repoPath, const QString& text)
{
    // The drive is always "C:"; POSIX lines ignore it, so one helper serves both interpreters.
    // Only InvalidArgumentException is caught, so any other exception still fails the test.
    try {
        Compose(kind, cmd, "C:", repoPath, text);
    } catch (const InvalidArgumentException& error) {
        return QString::fromStdString(error.Message());
    }
    // A default QString is null, which textsThatCanBeCarried compares with QString() and
    // cmdLineLimit tests with isNull().
    return {};
}

}  // namespace

// Needed so that Line can be a column in addColumn and be read back through QFETCH.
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

        // The commit runs only when git diff --cached --quiet fails, that is when something is
        // staged; the parentheses let the group succeed with nothing staged, so the pull and push
        // after it still run.
        const QString commit = " && git add . && (git diff --cached --quiet || git commit -m ";
        // A merging pull (--no-rebase --ff --no-edit) of origin's main, then a push of main to
        // main, both named as full refs.
        const QString tail =
            ") && git pull --no-rebase --ff --no-edit origin refs/heads/main && git push origin"
            " refs/heads/main:refs/heads/main";
        // A network folder's drive, mapped by pushd, is removed again.
        const QString popd = " && popd || (popd & exit 1)";
        QTest::newRow("update, posix") << Line::Update << false << "/h"
                                       << "/home/me/project"
                                       << "Fix typo"
                                       << "cd '/home/me/project'" + commit + "'Fix typo'" + tail;
        // A single quote in the path becomes '\'' (close the quote, an escaped quote, then
        // reopen). Everything else stays inside single quotes, where ;, $(…), backticks and || are
        // plain text.
        QTest::newRow("update, posix, hostile")
            << Line::Update << false << "/t"
            << "/tmp/it's a \"dir\""
            << "a\"; rm -rf ~ & $(x) `y`) || touch z"
            << "cd '/tmp/it'\\''s a \"dir\"'" + commit + "'a\"; rm -rf ~ & $(x) `y`) || touch z'" +
                   tail;
        // A POSIX line never switches drive, even when the drive letter looks like one.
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
        // The drive is switched before cd, and the path is quoted as ^"…^", blank and all.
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
        // Each of %, &, |, <, >, ( and ) gets a caret, and an inner " becomes \^", with the
        // backslash for Git's argument parsing and the caret for cmd.exe; "50%" comes out as
        // "50^%" and "||" as "^|^|".
        QTest::newRow("update, cmd, hostile comment")
            << Line::Update << true << "d:"
            << "d:\\r"
            << "50% & \"ok\" | <a>) || (x"
            << "d: && cd ^\"d:\\r^\"" + commit + "^\"50^% ^& \\^\"ok\\^\" ^| ^<a^>^) ^|^| ^(x^\"" +
                   tail;

        // These three commands write the output that ReadRepositoryState parses in
        // repositoryState_data: the rev-parse lines, the NUL-ended porcelain v2 status, and the
        // for-each-ref line for main.
        const QString state =
            " && git rev-parse --is-inside-work-tree --show-prefix --git-dir && git "
            "--no-optional-locks status"
            " --porcelain=v2 --branch -z --untracked-files=no && git for-each-ref refs/heads/main";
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
        // Asks, from the folder's parent through -C .., whether that parent lies inside a Git
        // folder.
        QTest::newRow("Git folder, posix") << Line::GitFolder << false << "/h"
                                           << "/home/me/p q"
                                           << ""
                                           << "cd '/home/me/p q' && git -C .. rev-parse "
                                              "--is-inside-git-dir";
        QTest::newRow("Git folder, cmd, drive") << Line::GitFolder << true << "C:"
                                                << "C:\\p"
                                                << ""
                                                << "C: && cd ^\"C:\\p^\" && git -C .. rev-parse "
                                                   "--is-inside-git-dir";

        // The remote holds blanks, so each of its copies in the lines below must be quoted as one
        // argument.
        const QString remote = "https://github.com/some user/my repo.git";
        const QString init =
            " && git init && git add . && (git diff --cached --quiet || git commit"
            " -m ";
        // origin is repointed if it exists and added if not. --replace-all first makes sure a
        // pushurl entry exists, so that --unset-all, which exits non-zero when the key is absent,
        // succeeds and the && chain goes on to the push.
        const QString posixOrigin =
            ") && git branch -M main && (git remote get-url origin >/dev/null && git remote"
            " set-url origin 'https://github.com/some user/my repo.git' || git remote add origin"
            " 'https://github.com/some user/my repo.git') && git config --replace-all"
            " remote.origin.pushurl 'https://github.com/some user/my repo.git' && git config"
            " --unset-all remote.origin.pushurl && git push -u origin"
            " refs/heads/main:refs/heads/main";
        // The same chain as for POSIX, with >nul in place of >/dev/null and cmd.exe quoting.
        const QString cmdOrigin =
            ") && git branch -M main && (git remote get-url origin >nul && git remote"
            " set-url origin ^\"https://github.com/some user/my repo.git^\" || git remote add"
            " origin ^\"https://github.com/some user/my repo.git^\") && git config --replace-all"
            " remote.origin.pushurl ^\"https://github.com/some user/my repo.git^\" && git config"
            " --unset-all remote.origin.pushurl && git push -u origin"
            " refs/heads/main:refs/heads/main";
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
        QCOMPARE(Readable(Compose(kind, cmd, driveLetter, repoPath, text), cmd), line);
    }

    // Git is called by its full path, never by a name that the interpreter
    // would look up in the folder first.
    void gitByItsFullPath()
    {
        // The blank in the program's path is covered by the single quotes.
        const GitLineSetting posix{Interpreter(false), "/opt/my git/git", "/h", "/h"};
        QVERIFY(
            UpdateCommandLine(posix, "c").starts_with("cd '/h' && '/opt/my git/git' add . && "));
        // Inside the quoted program the & still gets a caret, as in "Git ^& co".
        const GitLineSetting cmd{Interpreter(true), "D:\\Git & co\\git.exe", "C:", "C:\\p"};
        QVERIFY(RepositoryStateCommandLine(cmd).starts_with(
            "C: && cd ^\"C:\\p^\" && ^\"D:\\Git ^& co\\git.exe^\" rev-parse"));
    }

    void remoteAddress()
    {
        // The names go in unchanged, blanks and all; quoting is left to the line composers.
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
        QTest::newRow("NUL in the comment, posix")
            << Line::Update << false << "/p" << QString("a") + QChar(0) + "b"
            << "The commit comment cannot be passed to Git: " + nul + change;
        // A NUL is refused for both interpreters, while a line break is refused only for cmd.exe
        // (see the POSIX row of textsThatCanBeCarried).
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
        // A refusal names the text that caused it: here the folder's path, not the comment.
        QTest::newRow("line feed in the folder's path, cmd")
            << Line::State << true << "C:\\p\nq"
            << ""
            << "The folder's path cannot be passed to Git: " + lineBreak + change;
        QTest::newRow("line feed in the folder's path, new repository, cmd")
            << Line::NewRepository << true << "C:\\p\nq"
            << "https://github.com/a/b.git"
            << "The folder's path cannot be passed to Git: " + lineBreak + change;
        const QString tooLong =
            "The chosen folder cannot be entered by the command interpreter "
            "that runs Git: its path is 259 characters long, and cmd.exe "
            "enters a folder of at most 258. Please choose a folder with a "
            "shorter path and try again.";
        // "C:\\" is 3 characters, plus 256 makes 259, one over the 258 that cmd.exe enters; the
        // 255 in textsThatCanBeCarried gives 258, the longest accepted.
        const QString longFolder = "C:\\" + QString(256, 'p');
        QTest::newRow("a folder longer than cmd.exe enters, state")
            << Line::State << true << longFolder << "" << tooLong;
        QTest::newRow("a folder longer than cmd.exe enters, update")
            << Line::Update << true << longFolder << "c" << tooLong;
        QTest::newRow("a folder longer than cmd.exe enters, new repository")
            << Line::NewRepository << true << longFolder << "https://github.com/a/b.git" << tooLong;
        // The expected message stops at "at most " because the figure after it is this system's
        // limit; the test checks only the start.
        QTest::newRow("a comment longer than one argument of the system, posix")
            << Line::Update << false << "/p" << QString(200000, 'x')
            << "The commit comment and the folder's path are too long for one command line: the "
               "command line would be 200239 bytes long, and this system takes at most ";
        // The remote appears three times in the line (set-url, remote add and pushurl), so 10,000
        // letters of names push the line past 30,000 characters.
        QTest::newRow("long names, cmd")
            << Line::NewRepository << true << "C:\\p"
            << "https://github.com/" + QString(5000, 'u') + "/" + QString(5000, 'r') + ".git"
            << "The folder's path and the names are too long for one command line: the command "
               "line would be 30849 characters long, and cmd.exe takes at most 8191. Please "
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
        // startsWith allows the part after the expected text, such as the system limit in the
        // POSIX row, to differ.
        QVERIFY2(refusal.startsWith(message), qPrintable(refusal));
    }

    void textsThatCanBeCarried_data()
    {
        QTest::addColumn<bool>("cmd");
        QTest::addColumn<QString>("repoPath");
        QTest::addColumn<QString>("comment");
        // A drive-like path is still just a path for POSIX.
        QTest::newRow("line breaks, posix") << false << "C:\\p"
                                            << "first line\r\nsecond line\n";
        // Among control characters, only NUL, CR and LF are refused for cmd.exe; tab, ESC, DEL,
        // NEL and U+2028 pass.
        QTest::newRow("every other control character, cmd")
            << true << "C:\\p"
            << QString::fromLatin1("\x01\t\x1b\x7f") + QChar(0x85) + QChar(0x2028);
        QTest::newRow("the longest folder that cmd.exe enters")
            << true << "C:\\" + QString(255, 'p') << "c";
        // The 258-character limit applies to cmd.exe only.
        QTest::newRow("a folder longer than cmd.exe enters, posix")
            << false << "/" + QString(300, 'p') << "c";
    }

    void textsThatCanBeCarried()
    {
        QFETCH(bool, cmd);
        QFETCH(QString, repoPath);
        QFETCH(QString, comment);
        QCOMPARE(Refusal(Line::Update, cmd, repoPath, comment), QString());
    }

    // The interpreter starts in the chosen folder, so that no Git command
    // can run anywhere else; cmd.exe cannot start in a network folder, into
    // which pushd alone leads.
    void startFolder_data()
    {
        QTest::addColumn<bool>("cmd");
        QTest::addColumn<QString>("repoPath");
        QTest::addColumn<QString>("startFolder");
        QTest::newRow("posix") << false << "/home/me/p q"
                               << "/home/me/p q";
        QTest::newRow("posix, a network-like path") << false << "\\\\server\\share"
                                                    << "\\\\server\\share";
        QTest::newRow("cmd, drive") << true << "C:\\p q"
                                    << "C:\\p q";
        QTest::newRow("cmd, a drive's root") << true << "D:\\"
                                             << "D:\\";
        // A null start folder means the interpreter starts elsewhere, and pushd in the line leads
        // into the network folder.
        QTest::newRow("cmd, network folder") << true << "\\\\server\\share\\p" << QString();
    }

    void startFolder()
    {
        QFETCH(bool, cmd);
        QFETCH(QString, repoPath);
        QFETCH(QString, startFolder);
        const GitLineSetting setting{Interpreter(cmd), GitProgram(cmd),
                                     repoPath.left(2).toStdString(), repoPath.toStdString()};
        QCOMPARE(QString::fromStdString(StartFolder(setting)), startFolder);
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
        // Shell runs the line as "cmd.exe" /d /v:off /s /c "…", 28 characters more.
        const int emptyLine =
            static_cast<int>(Compose(Line::Update, true, "C:", "C:\\p", "x").size()) - 1 + 28;
        // For example, with 8001 units of room and a two-unit character, room is 4000 and one x
        // pads the comment, so the line ends at exactly 8191.
        const int room = (8191 - emptyLine) / unitLength;
        const QString fits =
            QString(8191 - emptyLine - room * unitLength, 'x') + unit.repeated(room);
        QCOMPARE(Refusal(Line::Update, true, "C:\\p", fits), QString());
        QVERIFY(!Refusal(Line::Update, true, "C:\\p", fits + "x").isNull());
    }

    // Whether the folder is in a working tree, its path there and the Git
    // folder, a line each (Git for Windows may end them with CR LF); then
    // status records, each ended by a NUL; then the line of branch main when
    // it exists.
    void repositoryState_data()
    {
        QTest::addColumn<QByteArray>("output");
        QTest::addColumn<bool>("atTop");
        QTest::addColumn<QString>("gitFolder");
        QTest::addColumn<QString>("branch");
        QTest::addColumn<bool>("mainExists");
        QTest::addColumn<QStringList>("belowMain");
        QTest::addColumn<QStringList>("unmerged");
        // "true", an empty prefix and ".git" describe the top of a working tree.
        const QByteArray top = "true\n\n.git\n";
        // The length is given because the records hold NULs, where a C string would stop: 18 + 19
        // = 37 bytes, with each NUL counted.
        const QByteArray onMain = QByteArray("# branch.oid 1234\0# branch.head main\0", 37);
        const QByteArray mainLine = "1234 commit\trefs/heads/main\n";
        // 57 + 53 = 110 bytes. The path is the last field and may hold blanks; ü is two UTF-8
        // bytes, and the expected result reads them back as one character.
        const QByteArray unmerged = QByteArray(
            "u UU N... 100644 100644 100644 100644 a b c my notes.txt\0"
            "u AA N... 000000 100644 100644 100644 0 b c sub/\xc3\xbc x\0",
            110);
        QTest::newRow("on main, clean") << top + onMain + mainLine << true << ".git"
                                        << "main" << true << QStringList() << QStringList();
        // A non-empty prefix ("project/") means the folder is not the top of the tree; the Git
        // folder is taken as written, here an absolute path.
        QTest::newRow("inside another repository's working tree")
            << "true\nproject/\n/outer/.git\n" + onMain + mainLine << false << "/outer/.git"
            << "main" << true << QStringList() << QStringList();
        QTest::newRow("outside the working tree that core.worktree names")
            << "false\n\n.git\n" + onMain + mainLine << false << ".git"
            << "main" << true << QStringList() << QStringList();
        // With no for-each-ref line, mainExists is false.
        QTest::newRow("unborn master, no main")
            << top + QByteArray("# branch.oid (initial)\0# branch.head master\0", 44) << true
            << ".git"
            << "master" << false << QStringList() << QStringList();
        // "(detached)" gives an empty branch, while the ref line still shows that main exists.
        QTest::newRow("detached, main elsewhere")
            << top + QByteArray("# branch.oid 1234\0# branch.head (detached)\0", 43) + mainLine
            << true << ".git"
            << "" << true << QStringList() << QStringList();
        QTest::newRow("unmerged paths with blanks and non-ASCII")
            << top + onMain + unmerged + mainLine << true << ".git"
            << "main" << true << QStringList()
            << QStringList({"my notes.txt", QString::fromUtf8("sub/ü x")});
        // Refs below refs/heads/main are not main itself: mainExists stays false, and their names
        // are kept without "refs/heads/".
        QTest::newRow("branches below main, no main")
            << top + QByteArray("# branch.oid 1234\0# branch.head master\0", 40) +
                   "1234 commit\trefs/heads/main/a/b\n1234 commit\trefs/heads/main/c\n"
            << true << ".git"
            << "master" << false << QStringList({"main/a/b", "main/c"}) << QStringList();
        // The path that a renamed file came from is a record of its own.
        QTest::newRow("renamed from paths that read like records")
            << top + QByteArray("# branch.oid 1234\0# branch.head feature\0", 40) +
                   QByteArray(
                       "2 R. N... 100644 100644 100644 1234 1234 R100 a\0"
                       "# branch.head main\0"
                       "2 R. N... 100644 100644 100644 1234 1234 R100 b\0"
                       "u UU N... 100644 100644 100644 100644 a b c d\0",
                       161) +
                   mainLine
            << true << ".git"
            << "feature" << true << QStringList() << QStringList();
        // Each CR before a line end is dropped, leaving the same state as the LF rows.
        QTest::newRow("CR LF") << "true\r\n\r\n.git\r\n" + onMain +
                                      "1234 commit\trefs/heads/main\r\n"
                               << true << ".git"
                               << "main" << true << QStringList() << QStringList();
    }

    void repositoryState()
    {
        QFETCH(QByteArray, output);
        QFETCH(bool, atTop);
        QFETCH(QString, gitFolder);
        QFETCH(QString, branch);
        QFETCH(bool, mainExists);
        QFETCH(QStringList, belowMain);
        QFETCH(QStringList, unmerged);
        // QByteArray::toStdString keeps the embedded NULs, so the parser sees every status record.
        const RepositoryState state = ReadRepositoryState(output.toStdString());
        QCOMPARE(state.atTop, atTop);
        QCOMPARE(QString::fromStdString(state.gitFolder), gitFolder);
        QCOMPARE(QString::fromStdString(state.branch), branch);
        QCOMPARE(state.mainExists, mainExists);
        QStringList branches;
        for (const std::string& name : state.branchesBelowMain)
            branches << QString::fromStdString(name);
        QCOMPARE(branches, belowMain);
        QStringList paths;
        for (const std::string& path : state.unmergedPaths) paths << QString::fromStdString(path);
        QCOMPARE(paths, unmerged);
    }
};

QTEST_APPLESS_MAIN(GitCommandLinesTest)
#include "test_git_command_lines.moc"
