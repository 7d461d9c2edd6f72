#include "windows/repository/GitCommandRunner.h"

#include "framework/base/Exceptions.h"
#include "framework/base/Text.h"
#include "framework/runtime/DesktopApplication.h"
#include "framework/runtime/Runtime.h"
#include "framework/runtime/System.h"
#include "framework/ui/MessageBox.h"

#include <utility>

namespace {

// What "git rev-parse --local-env-vars" lists: set in the program's
// surroundings (a terminal, a Git hook that started it), they would make
// every line work on another repository, or another working tree, than the
// chosen folder's.
const std::vector<std::string> kRepositoryVariables = {
    "GIT_ALTERNATE_OBJECT_DIRECTORIES",
    "GIT_CONFIG",
    "GIT_CONFIG_PARAMETERS",
    "GIT_CONFIG_COUNT",
    "GIT_OBJECT_DIRECTORY",
    "GIT_DIR",
    "GIT_WORK_TREE",
    "GIT_IMPLICIT_WORK_TREE",
    "GIT_GRAFT_FILE",
    "GIT_INDEX_FILE",
    "GIT_NO_REPLACE_OBJECTS",
    "GIT_REPLACE_REF_BASE",
    "GIT_PREFIX",
    "GIT_INTERNAL_SUPER_PREFIX",
    "GIT_SHALLOW_FILE",
    "GIT_COMMON_DIR",
};

}  // namespace

std::optional<GitRunResult> RunCommandLine(Shell& shell, const GitLineSetting& setting,
                                           const std::string& commandLine,
                                           Shell::OutputModes outputMode)
{
    shell.ExecuteMode = Shell::ExecuteModes::Interactive;
    shell.OutputMode = outputMode;
    shell.UnsetVariables = kRepositoryVariables;
    shell.WorkingDirectory = StartFolder(setting);
    try {
        shell.Execute(commandLine);
    } catch (const IOException& error) {
        // The system's reason last, on a line of its own, as it words it.
        MessageBox(
            "Git could not be run in the chosen folder. Please check that the folder still "
            "exists and that you may open it, then try again." +
            text::EndOfLine() + text::EndOfLine() + error.Message());
        return std::nullopt;
    }
    // Each turn sleeps in DoEvents until something happens, the line's own
    // output and end included, so the wait costs no CPU.
    while (shell.IsRunning()) {
        Application().DoEvents(-1);
    }
    if (RuntimeQuitting()) return std::nullopt;
    // Merged, standard error is in the output already, and has no stream of
    // its own to read.
    std::string errors =
        outputMode == Shell::OutputModes::Separate ? shell.ReadErrors() : std::string();
    return GitRunResult{shell.ReadAll(), std::move(errors), shell.ExitCode()};
}

std::string LocateGit()
{
    std::string git = System::FindProgram("git");
    if (git.empty()) {
        MessageBox(
            "Git could not be found in the folders of the search path (PATH). Please install Git "
            "(\"Download Git\" opens its download page), then try again.");
    }
    return git;
}
