// Finding Git on PATH as cmd.exe would, on Windows: only entries named from
// a root count, a drive's (C:\...) or a network share's (\\server\share\...);
// entries relative to the current folder, to the current folder of a drive
// (C:folder) or to the current drive's root (\folder) are skipped, as is a
// folder that bears the program's name. The POSIX side is
// tests/framework/runtime/test_system.cpp.
#include <QDir>
#include <QFile>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include "framework/runtime/System.h"

namespace {

QString Native(const QString& path)
{
    return QDir::toNativeSeparators(path);
}

}  // namespace

class TestFindProgram : public QObject {
    Q_OBJECT

private slots:
    void findProgram_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("found");
        // In the table, <x> stands for the full path of folder x, <drive>
        // for the drive and <rooted> for the current folder's path without
        // its drive. The current folder and "cwd" in it hold git.exe,
        // "named" a folder named git.exe; "bin", "later" and the share's
        // "bin" hold git.exe.
        QTest::newRow("a drive's folder") << "<bin>;<later>"
                                          << "<bin>";
        QTest::newRow("between double quotes") << "\"<bin>\";<later>"
                                               << "<bin>";
        QTest::newRow("a network share's folder") << "<share>\\bin;<later>"
                                                  << "<share>\\bin";
        QTest::newRow("empty entry skipped") << ";<later>"
                                             << "<later>";
        QTest::newRow("relative entries skipped") << ".;cwd;.\\cwd;<later>"
                                                  << "<later>";
        QTest::newRow("relative to a drive's current folder skipped") << "<drive>cwd;<later>"
                                                                      << "<later>";
        QTest::newRow("relative to the drive's root skipped") << "<rooted>\\cwd;<later>"
                                                              << "<later>";
        QTest::newRow("a folder named git.exe skipped") << "<named>;<later>"
                                                        << "<later>";
        QTest::newRow("none") << ".;cwd;<drive>cwd;<named>"
                              << "";
    }
    void findProgram()
    {
        QFETCH(QString, path);
        QFETCH(QString, found);
        const QString share = qEnvironmentVariable("RAVELOCK_NETWORK_SHARE");
        if (path.contains("<share>") && (share.isEmpty() || !QDir(share).exists())) {
            QSKIP("no network share: tests/platform-windows/wine_drives.sh makes one under Wine");
        }
        QTemporaryDir root;
        for (const char* folder : {"cwd", "named/git.exe", "bin", "later"}) {
            QVERIFY(QDir(root.path()).mkpath(folder));
        }
        QStringList programs{root.filePath("git.exe"), root.filePath("cwd/git.exe"),
                             root.filePath("bin/git.exe"), root.filePath("later/git.exe")};
        if (path.contains("<share>")) {
            QVERIFY(QDir(share).mkpath("bin"));
            programs << share + "/bin/git.exe";
        }
        const auto removeShared = qScopeGuard([&] {
            if (path.contains("<share>")) QDir(share + "/bin").removeRecursively();
        });
        for (const QString& program : programs) {
            QFile file(program);
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        const QString native = Native(root.path());
        const auto expand = [&](QString text) {
            for (const char* folder : {"named", "bin", "later"}) {
                text.replace(QString("<%1>").arg(folder), Native(root.filePath(folder)));
            }
            return text.replace("<share>", Native(share))
                .replace("<drive>", native.left(2))
                .replace("<rooted>", native.mid(2));
        };
        const QByteArray oldPath = qgetenv("PATH");
        const QString oldCurrent = QDir::currentPath();
        const auto restore = qScopeGuard([&] {
            qputenv("PATH", oldPath);
            QDir::setCurrent(oldCurrent);
        });
        QVERIFY(QDir::setCurrent(root.path()));
        qputenv("PATH", expand(path).toLocal8Bit());
        const QString expected = found.isEmpty() ? QString() : expand(found) + "\\git.exe";
        QCOMPARE(QString::fromStdString(System::FindProgram("git")), expected);
    }
};

QTEST_GUILESS_MAIN(TestFindProgram)
#include "test_find_program.moc"
