// Benchmark driver: the program's own start-up and main window, with
// "Update Repository" clicked as a user clicks it, once the window has been
// painted. It waits for the result box, notes when that box was first
// painted, closes it and reports, so that tools/benchmark.sh measures the
// whole path that a user waits through.
//
//   bench_runner update FOLDER COMMENT       updates FOLDER with COMMENT;
//                                            prints when the box showed and
//                                            what it holds
//   bench_runner update-lines FOLDER COMMENT prints the command lines that
//                                            the update runs, one a line
//
// A measuring tool like the tests, it reaches into the widgets to click and
// to watch.
#include <QAbstractButton>
#include <QApplication>
#include <QDeadlineTimer>
#include <QDialog>
#include <QEvent>
#include <QPlainTextEdit>
#include <QTextDocument>
#include <chrono>
#include <iomanip>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "app/Startup.h"
#include "framework/base/Text.h"
#include "framework/runtime/Runtime.h"
#include "framework/runtime/System.h"
#include "framework/ui/DesktopTextField.h"
#include "framework/ui/DesktopUIControl.h"
#include "framework/ui/private/QtSide.h"
#include "windows/repository/GitCommandLines.h"
#include "windows/repository/winGitHub.h"

namespace {

using Clock = std::chrono::system_clock;

// Notes the first paint of the result box and then closes it, as its reader
// would with OK.
class ResultBoxWatcher : public QObject {
public:
    std::optional<Clock::time_point> shownAt;
    std::string opening;
    long long characters = 0;

    ResultBoxWatcher() { qApp->installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* widget = qobject_cast<QWidget*>(watched);
        if (shownAt || event->type() != QEvent::Paint || !widget) return false;
        auto* box = qobject_cast<QDialog*>(widget->window());
        if (!box || box->objectName() != "MessageBox") return false;
        shownAt = Clock::now();
        const QTextDocument* text = box->findChild<QPlainTextEdit*>("MessageText")->document();
        characters = text->characterCount() - 1;  // less the end-of-document mark
        for (int i = 0; i < 40 && i < characters; ++i) {
            opening += QString(text->characterAt(i)).toStdString();
        }
        QMetaObject::invokeMethod(box, &QDialog::accept, Qt::QueuedConnection);
        return false;
    }
};

// Runs the event loop until the window has painted itself, as it has when a
// user clicks it: its first paint is start-up's work, not the update's.
bool WaitUntilPainted(QWidget& window)
{
    class PaintWatcher : public QObject {
    public:
        bool painted = false;

    protected:
        bool eventFilter(QObject*, QEvent* event) override
        {
            painted = painted || event->type() == QEvent::Paint;
            return false;
        }
    } watcher;
    window.installEventFilter(&watcher);
    QDeadlineTimer deadline(std::chrono::seconds(10));
    while (!watcher.painted && !deadline.hasExpired()) QCoreApplication::processEvents();
    window.removeEventFilter(&watcher);
    return watcher.painted;
}

double Seconds(Clock::time_point time)
{
    return std::chrono::duration<double>(time.time_since_epoch()).count();
}

int Update(const std::string& folder, const std::string& comment)
{
    auto window = winGitHub();
    window->repoPath = folder;
    window->driveLetter = text::Left(folder, 2);
    window->Control<DesktopTextField>("TextFieldCommit")->SetText(comment);
    auto* button =
        qobject_cast<QAbstractButton*>(QtSide::Widget(*window->ControlByName("btnUpdateRepo")));

    if (!WaitUntilPainted(*QtSide::Widget(*window))) {
        std::cerr << "the main window did not show\n";
        return 1;
    }
    ResultBoxWatcher watcher;
    const Clock::time_point clicked = Clock::now();
    button->click();
    if (!watcher.shownAt) {
        std::cerr << "no result box showed\n";
        return 1;
    }
    std::cout << std::fixed << std::setprecision(6) << "box_shown_epoch "
              << Seconds(*watcher.shownAt) << '\n'
              << "click_to_box_seconds "
              << std::chrono::duration<double>(*watcher.shownAt - clicked).count() << '\n'
              << "box_characters " << watcher.characters << '\n'
              << "box_opening " << watcher.opening << '\n';
    return 0;
}

// The lines that an update runs, one a line: first the one that reads the
// repository's state, then the update itself.
int PrintUpdateLines(const std::string& folder, const std::string& comment)
{
    const GitLineSetting setting{CommandInterpreter::Platform(), System::FindProgram("git"),
                                 text::Left(folder, 2), folder};
    std::cout << RepositoryStateCommandLine(setting) << '\n'
              << UpdateCommandLine(setting, comment) << '\n';
    return 0;
}

int Usage()
{
    std::cerr << "usage: bench_runner update|update-lines FOLDER COMMENT\n";
    return 2;
}

int Dispatch(const std::vector<std::string>& arguments)
{
    if (arguments.size() != 4) return Usage();
    if (arguments[1] == "update") return Update(arguments[2], arguments[3]);
    if (arguments[1] == "update-lines") return PrintUpdateLines(arguments[2], arguments[3]);
    return Usage();
}

}  // namespace

int main(int argc, char** argv)
{
    // Taken before the run time, which may take its own options out of argv.
    const std::vector<std::string> arguments(argv, argv + argc);
    RuntimeInit(argc, argv);
    RuntimeSetExceptionCallback(CallFunctionWithExceptionHandling);
    NewAppInstance();
    const int status = Dispatch(arguments);
    RuntimeShutdown();
    return status;
}
