// Nothing in the chosen folder is ever run, nor a cmd.exe beside the
// program: the folder holds git.exe, git.com, git.bat and git.cmd, and the
// program's own folder a cmd.exe, each of which leaves a trace when it runs,
// and both operations reach only the stand-in git.exe on PATH and the
// system's cmd.exe. Each of them would run unasked where a program is named
// without its path: CreateProcess looks in the program's own folder first,
// and cmd.exe in the current folder first, .com before .exe, .bat and .cmd.
// Wine does both as Windows does, but its cmd.exe ignores
// NoDefaultCurrentDirectoryInExePath, which Windows' cmd.exe honours: under
// Wine only Git's full path keeps the planted git.* from running.
//
// Built into a folder of its own (planted/), so that the cmd.exe it puts
// beside itself reaches no other test.
#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "StandInGit.h"
#include "support/GitSandbox.h"
#include "support/ProgramTest.h"
#include "support/RepositoryWindow.h"
#include "support/ScopedSettings.h"

class TestPlantedPrograms : public QObject {
    Q_OBJECT

    std::unique_ptr<RepositoryWindow> window;
    std::unique_ptr<StandInGit> git;
    QString besideTheProgram;

    // A copy of the stand-in, which records itself under its own path, and
    // which the test may remove again.
    void copyStandIn(const QString& path) const
    {
        QVERIFY(QFile::copy(git->program(), path));
        QVERIFY(QFile::setPermissions(path, QFile::permissions(path) | QFile::WriteOwner));
    }

    // The command scripts leave a file named after themselves.
    void plant(const QString& folder) const
    {
        for (const char* name : {"git.exe", "git.com"}) copyStandIn(folder + '/' + QString(name));
        for (const char* name : {"git.bat", "git.cmd"}) {
            WriteFile(folder + '/' + QString(name), "@echo ran>\"%~f0.ran\"\r\n");
        }
        QFile::remove(besideTheProgram);
        copyStandIn(besideTheProgram);
    }

private slots:
    void initTestCase()
    {
        git = std::make_unique<StandInGit>(QCoreApplication::applicationDirPath() + "/..");
        besideTheProgram = QCoreApplication::applicationDirPath() + "/cmd.exe";
        window = std::make_unique<RepositoryWindow>();
    }

    void cleanup() { QFile::remove(besideTheProgram); }

    void nothingPlantedRuns_data()
    {
        QTest::addColumn<QByteArray>("button");
        QTest::addColumn<QString>("result");
        QTest::newRow("update") << QByteArray("btnUpdateRepo") << "Git update completed: ";
        QTest::newRow("new repository") << QByteArray("btnCreateRepo") << "Git says:";
    }
    void nothingPlantedRuns()
    {
        QFETCH(QByteArray, button);
        QFETCH(QString, result);
        window->reset();
        git->clear();
        QTemporaryDir place;
        const QString folder = place.filePath("project");
        QVERIFY(QDir().mkpath(button == "btnUpdateRepo" ? folder + "/.git" : folder));
        plant(folder);
        ClickResult shown;
        {
            // The program's working folder, where a planted program would be
            // found first by a search that includes it.
            const ScopedCurrentFolder current(folder);
            window->chooseFolder(folder);
            window->type("TextFieldCommit", "Change");
            window->type("TextFieldRepoName", "demo");
            window->type("TextFieldUserName", "alice");
            shown = window->click(button.constData());
        }

        QStringList ran;
        for (const GitRun& run : git->runs()) {
            if (run.program != git->program()) ran << run.program;
        }
        QDirIterator traces(folder, {"*.ran"}, QDir::Files);
        while (traces.hasNext()) ran << traces.next();
        QVERIFY2(ran.isEmpty(), qPrintable(ran.join(", ")));
        QVERIFY2(!git->runs().isEmpty(), "the stand-in Git on PATH never ran");
        QVERIFY2(shown.showedOne(result), qPrintable(shown.shown()));
    }
};

RAVELOCK_TEST_MAIN(TestPlantedPrograms)
#include "test_planted_programs.moc"
