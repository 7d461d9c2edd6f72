#pragma once
// Runs one command line under the platform's command interpreter (/bin/sh on
// POSIX systems, cmd.exe on Windows). Standard output and standard error are
// collected while the line runs, together in the order printed or apart. The line
// gets an empty standard input and no terminal, and Git is told not to
// prompt on one, so it can never wait for input that nobody can give.
//
// What the line prints is kept as a reader is shown it (framework/
// text/BoundedText.h): up to a megabyte whole, beyond that its beginning and its
// end with a line between them that says how much was left out, so that the
// memory it takes stays bounded however much the line prints. It is read as
// UTF-8, each byte that is no part of a character shown as U+FFFD; on
// Windows a line that is not UTF-8 is read in the OEM code page, in which
// cmd.exe prints its own messages.
#include <chrono>
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

class Shell {
public:
    enum class ExecuteModes {
        // Execute returns at once; IsRunning tells when the line has ended.
        // The only mode: a caller that waits runs the event loop meanwhile.
        Interactive = 2,
    };

    Shell();
    // A line still running is given the time limit below to finish, and is
    // then ended as that says; nothing of a line that was ended outlives the
    // shell.
    ~Shell();
    Shell(const Shell&) = delete;
    Shell& operator=(const Shell&) = delete;

    ExecuteModes ExecuteMode = ExecuteModes::Interactive;

    enum class OutputModes {
        // Standard error joins standard output, in the order printed.
        Merged,
        // Standard error is kept apart, for ReadErrors: what a program is
        // asked to print is then never shifted by a warning it adds.
        Separate,
    };
    OutputModes OutputMode = OutputModes::Merged;

    // Environment variables that the line does not inherit from the program.
    std::vector<std::string> UnsetVariables;

    // The folder that the interpreter starts in; empty: the program's
    // current folder. Even a line whose own change of folder fails then
    // runs nowhere else.
    std::string WorkingDirectory;

    // Raises IOException, and nothing runs, when the interpreter cannot be
    // started: in a WorkingDirectory that is missing or may not be entered,
    // say.
    void Execute(const std::string& commandLine);
    bool IsRunning() const;
    // What the line printed so far and was not read yet, as UTF-8 text.
    std::string ReadAll();
    // What the line printed on standard error so far, in Separate mode.
    std::string ReadErrors();
    // The memory that the shell takes for what was printed and not read.
    std::size_t HeldBytes() const;
    // The exit status of an ended line; -1 while it runs or when it crashed.
    int ExitCode() const;

    // How long a line may go on running once the program has been asked to
    // quit, or once its shell is released. Then, on POSIX systems, the
    // line's processes are told to end with SIGTERM, on which Git removes
    // its lock files, and those that are left three seconds later (a hung
    // hook or filter that ignores it) are killed with SIGKILL; on Windows
    // the command interpreter is ended, which stops the chain, and the Git
    // command that it started finishes on its own. Two minutes; tests
    // shorten it.
    static void SetTimeLimitAfterQuit(std::chrono::milliseconds limit);

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};
