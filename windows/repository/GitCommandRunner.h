#pragma once
#include <string>

class Shell;

struct GitRunResult {
    std::string output;
    int exitCode;
};

// Runs the command line on the operation's shell and waits for its end while
// the window keeps answering; returns everything the line printed.
GitRunResult RunCommandLine(Shell& shell, const std::string& commandLine);
