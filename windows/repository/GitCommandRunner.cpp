#include "windows/repository/GitCommandRunner.h"

#include "framework/DesktopApplication.h"
#include "framework/Shell.h"

GitRunResult RunCommandLine(Shell& shell, const std::string& commandLine)
{
    shell.ExecuteMode = Shell::ExecuteModes::Interactive;
    shell.Execute(commandLine);
    // Each turn sleeps in DoEvents until something happens, the line's own
    // output and end included, so the wait costs no CPU.
    while (shell.IsRunning()) {
        Application().DoEvents(-1);
    }
    return {shell.ReadAll(), shell.ExitCode()};
}
