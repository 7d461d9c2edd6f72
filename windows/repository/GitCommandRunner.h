#pragma once
#include <optional>
#include <string>

#include "framework/process/Shell.h"

struct GitRunResult {
    // Standard output, with standard error in it unless kept apart; then
    // errors holds standard error.
    std::string output;
    std::string errors;
    int exitCode;
};

// Runs the command line on the operation's shell and waits for its end while
// the window keeps answering; returns what the line printed. Nothing when
// the program began to quit meanwhile: its window is gone, and the operation
// must write nothing more and start no further line. The line sees none of
// the variables that point Git at some other repository.
std::optional<GitRunResult> RunCommandLine(
    Shell& shell, const std::string& commandLine,
    Shell::OutputModes outputMode = Shell::OutputModes::Merged);

// The full path of the Git program on the search path; the empty text, after
// saying so, when there is none.
std::string LocateGit();
