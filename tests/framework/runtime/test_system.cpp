// Finding a program on PATH as a command interpreter would, but never in a
// folder named relative to the current one.
#include "framework/runtime/System.h"

#include <QDir>
#include <QFile>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

namespace {

void MakeProgram(const QString& path, bool executable = true)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("#!/bin/sh\n");
    file.close();
    if (executable) QVERIFY(file.setPermissions(file.permissions() | QFile::ExeUser));
}

}  // namespace

class TestSystem : public QObject {
    Q_OBJECT

private slots:
    void findProgram_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("found");
        // In the table, "cwd" is the current folder, which holds a program,
        // "plain" a folder with a file that may not be run, "named" a folder
        // with a folder of the program's name, "bin" and "later" folders
        // with the program.
        QTest::newRow("first absolute entry") << "<bin>:<later>"
                                              << "bin";
        QTest::newRow("empty entry skipped") << ":<later>"
                                             << "later";
        QTest::newRow("empty entry at the end") << "<later>:"
                                                << "later";
        QTest::newRow("dot skipped") << ".:<later>"
                                     << "later";
        QTest::newRow("relative entry skipped") << "cwd:./cwd:<later>"
                                                << "later";
        QTest::newRow("not executable skipped") << "<plain>:<later>"
                                                << "later";
        QTest::newRow("folder of the name skipped") << "<named>:<later>"
                                                    << "later";
        QTest::newRow("none") << ".::cwd"
                              << "";
    }
    void findProgram()
    {
        QFETCH(QString, path);
        QFETCH(QString, found);
        QTemporaryDir root;
        for (const char* folder : {"cwd/cwd", "plain", "named/tool", "bin", "later"}) {
            QVERIFY(QDir(root.path()).mkpath(folder));
        }
        MakeProgram(root.filePath("cwd/tool"));
        MakeProgram(root.filePath("cwd/cwd/tool"));
        MakeProgram(root.filePath("plain/tool"), false);
        MakeProgram(root.filePath("bin/tool"));
        MakeProgram(root.filePath("later/tool"));
        for (const char* folder : {"plain", "named", "bin", "later"}) {
            path.replace(QString("<%1>").arg(folder), root.filePath(folder));
        }
        const QByteArray oldPath = qgetenv("PATH");
        const QString oldCurrent = QDir::currentPath();
        const auto restore = qScopeGuard([&] {
            qputenv("PATH", oldPath);
            QDir::setCurrent(oldCurrent);
        });
        QVERIFY(QDir::setCurrent(root.filePath("cwd")));
        qputenv("PATH", path.toLocal8Bit());
        const QString expected = found.isEmpty() ? QString() : root.filePath(found + "/tool");
        QCOMPARE(QString::fromStdString(System::FindProgram("tool")), expected);
    }
};

QTEST_GUILESS_MAIN(TestSystem)
#include "test_system.moc"
