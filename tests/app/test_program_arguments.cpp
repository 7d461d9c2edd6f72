// The program's entry point hands Qt no command-line argument but the
// program's name: Qt's own options (-reverse mirrors every window) change
// nothing, and Qt sees no other argument either.
#include <QtTest>

// app/main.cpp's entry point, compiled into this test under this name.
int RunProgramEntry(int argc, char** argv);

namespace {

struct SeenInRun {
    bool ran = false;
    Qt::LayoutDirection direction = Qt::LeftToRight;
    QStringList arguments;
};
SeenInRun seen;

// Runs when the program creates its application object: once the program's
// event loop runs, record what Qt made of the command line and quit.
void WatchTheRun()
{
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [] {
            seen.ran = true;
            seen.direction = QGuiApplication::layoutDirection();
            seen.arguments = QCoreApplication::arguments();
            QCoreApplication::exit(0);
        },
        Qt::QueuedConnection);
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(WatchTheRun)

class ProgramArgumentsTest : public QObject {
    Q_OBJECT

private slots:
    void qtOptionsAndOtherArgumentsChangeNothing()
    {
        char name[] = "Velmora Ravelock.exe";
        char reverse[] = "-reverse";
        char style[] = "-style";
        char styleName[] = "Windows";
        char other[] = "--some-argument";
        char* argv[] = {name, reverse, style, styleName, other, nullptr};
        const int status = RunProgramEntry(5, argv);

        QCOMPARE(status, 0);
        QVERIFY(seen.ran);
        QCOMPARE(seen.direction, Qt::LeftToRight);
        QCOMPARE(seen.arguments, QStringList{name});
    }
};

QTEST_APPLESS_MAIN(ProgramArgumentsTest)
#include "test_program_arguments.moc"
