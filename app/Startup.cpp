#include "app/Startup.h"

#include "app/App.h"
#include "app/MainMenuBar.h"
#include "app/ProgramVersion.h"
#include "framework/runtime/Runtime.h"
#include "framework/ui/MessageBox.h"
#include "windows/licence/ProgramName.h"
#include "windows/repository/winGitHub.h"

namespace {
constexpr double kFrameworkVersion = 2026.012;
}

void Main()
{
    try {
        RuntimeSetExceptionCallback(CallFunctionWithExceptionHandling);
        RuntimeSetFrameworkVersion(kFrameworkVersion);
        EarlyStartup();
        RunFrameworkInitialization(LateStartup);
        RuntimeRun();
    } catch (...) {
        UnhandledException(std::current_exception());
    }
}

void EarlyStartup()
{
    SetSupportsHiDPI(true);
    EnableDarkModeSupport();
    RuntimeInitExternalClasses();
    InitPluginEntrypoints();
    InitFileTypes();
    NewAppInstance();
    ApplicationAddMenuHandlers();
}

void InitFileTypes() {}

void NewAppInstance()
{
    // The framework takes the new object as its application object and holds
    // it until the run time shuts down.
    auto* app = new ravelock::App();
    app->Constructor();
    namespace version = ravelock::version;
    x_SetVersionData(*app, version::kMajor, version::kMinor, version::kBug, version::kNonRelease, 3,
                     "Velmora Software", version::kFull, "Ravelock");
    // Message boxes carry the name that the Help windows show, not the
    // executable file's name.
    SetMessageBoxTitle(ProgramName());
    SanityCheckWDDM(*app);
    app->SetMenuBar(MainMenuBar());
}

void ApplicationAddMenuHandlers() {}

void LateStartup()
{
    MakeDefaultView();
}

void MakeDefaultView()
{
    // The window shows itself as it is built and stays open in the
    // framework's care.
    winGitHub();
}
