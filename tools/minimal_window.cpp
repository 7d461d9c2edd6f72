// The yardstick of the start-up figure in tools/benchmark.sh: the least that
// a Qt 6 Widgets program does to put a window with a line of text, of the
// main window's size, on screen.
#include <QApplication>
#include <QLabel>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QLabel window("Hello, world");
    window.setWindowTitle("Minimal window");
    window.resize(600, 325);
    window.show();
    return QApplication::exec();
}
