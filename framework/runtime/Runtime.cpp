#include "framework/runtime/Runtime.h"

#include <QApplication>
#include <QFontDatabase>
#include <QIcon>
#include <cstdlib>
#include <memory>
#include <string>
#include <typeinfo>

#if defined(__GNUG__)
#include <cxxabi.h>
#endif

#include "framework/loop/private/IdleRelease.h"
#include "framework/loop/private/LoopState.h"
#include "framework/runtime/private/ApplicationIcon.h"
#include "framework/runtime/private/ApplicationLifetime.h"
#include "framework/runtime/private/FontPreload.h"
#include "framework/runtime/private/ProgramStyle.h"
#include "framework/ui/MessageBox.h"
#include "framework/ui/private/WindowRegistry.h"

namespace {

const QString kSystemFontFamily = QStringLiteral("Liberation Sans");
const QString kApplicationIcon = QStringLiteral(":/ApplicationIcon.ico");

struct RuntimeState {
    QApplication* application = nullptr;
    int argc = 0;
    bool loopStarted = false;
    bool startupFailed = false;
};

RuntimeState& State()
{
    static RuntimeState state;
    return state;
}

// The class name as the program spells it, such as "IOException".
std::string ClassName(const std::type_info& type)
{
#if defined(__GNUG__)
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> name(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    return status == 0 ? std::string(name.get()) : std::string(type.name());
#else
    // MSVC writes "class IOException".
    std::string name = type.name();
    return name.substr(name.find(' ') + 1);
#endif
}

std::string Report(std::exception_ptr exception)
{
    try {
        std::rethrow_exception(exception);
    } catch (const std::exception& caught) {
        return "An exception of class " + ClassName(typeid(caught)) + " was not handled.\n\n" +
               caught.what();
    } catch (...) {
        return "An exception of unknown class was not handled.";
    }
}

}  // namespace

void RuntimeInit(int argc, char** argv)
{
    RuntimeState& state = State();
    state = RuntimeState{};
    state.argc = argc;
    ResetProgramCalls(UnhandledException);
    ResetQuit();
    {
        // Fonts are read while the application object connects to the
        // display; the font look-up below finds them read.
        const FontPreload fonts;
        state.application = new QApplication(state.argc, argv);
        // The same look on every platform.
        QApplication::setStyle(CreateProgramStyle());
    }
    // The program decides itself whether closing a window ends it.
    QApplication::setQuitOnLastWindowClosed(false);
#ifndef Q_OS_WIN
    // Layouts are measured in the Windows user-interface font; elsewhere the
    // "System" font is one of the same widths, so that no caption is cut.
    if (QFontDatabase::families().contains(kSystemFontFamily)) {
        QApplication::setFont(QFont(kSystemFontFamily));
    }
#endif
    // An application supplies its window icon as this resource.
    const QIcon icon = ApplicationIcon(kApplicationIcon);
    if (!icon.isNull()) QApplication::setWindowIcon(icon);
}

// The switches below select behaviour that Qt 6 has built in or that this
// framework does not offer; they are accepted so that start-up reads the same
// on every platform.
void RuntimeSetFrameworkVersion(double /*version*/) {}
void SetSupportsHiDPI(bool /*supported*/) {}
void EnableDarkModeSupport() {}
void RuntimeInitExternalClasses() {}
void InitPluginEntrypoints() {}

void RunFrameworkInitialization(void (*lateStartup)())
{
    RuntimeInvoke([lateStartup] { lateStartup(); });
}

void RuntimeRun()
{
    RuntimeState& state = State();
    if (state.startupFailed || RuntimeQuitting()) return;
    state.loopStarted = true;
    QApplication::exec();
}

void UnhandledException(std::exception_ptr exception)
{
    if (!State().loopStarted) State().startupFailed = true;
    MessageBox(Report(exception));
}

int RuntimeShutdown()
{
    RuntimeState& state = State();
    window_registry::ReleaseAll();
    ReleaseHeldObjects();
    DestroyAppObject();
    delete state.application;
    state.application = nullptr;
    return state.startupFailed ? 1 : QuitExitCode();
}
