#pragma once
#include <optional>
#include <string>

#include "framework/process/Shell.h"
#include "windows/repository/GitCommandLines.h"

struct GitRunResult {
    // Standard output, with standard error in it unless kept apart; then
    // errors holds standard error.
    std::string output;
    std::string errors;
    int exitCode;
};

// Runs the command line of the setting on the operation's shell, started in
// the setting's folder (StartFolder), and waits for its end while the
// window keeps answering; returns what the line printed. Nothing when the
// line could not be started there, after saying so, or when the program
// began to quit meanwhile, its window gone: the operation must then write
// nothing more and start no further line. The line sees none of the
// variables that point Git at some other repository.
std::optional<GitRunResult> RunCommandLine(
    Shell& shell, const GitLineSetting& setting, const std::string& commandLine,
    Shell::OutputModes outputMode = Shell::OutputModes::Merged);

// The full path of the Git program on the search path; the empty text, after
// saying so, when there is none.
std::string LocateGit();
