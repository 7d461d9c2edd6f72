#pragma once
// What a Shell holds while its line runs. Shell.cpp has what is the same on
// every platform; ShellPosix.cpp and ShellWindows.cpp have how the
// platform's interpreter is started, what it prints in another encoding,
// and how a line is ended.
#include "framework/base/private/FrameworkOnly.h"

#include <QDeadlineTimer>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTimer>

#include <string>
#include <vector>

#include "framework/base/LineDecoder.h"
#include "framework/process/Shell.h"
#include "framework/process/private/PrintedText.h"

// How long an ended line's interpreter may take to go.
constexpr int kEndingMilliseconds = 10000;

struct Shell::Impl {
    PrintedText output{OtherLineDecoder()};
    PrintedText errors{OtherLineDecoder()};
    // Ends the line once the time limit has passed after the program was
    // asked to quit; started by the first test of IsRunning after that.
    QTimer endTimer;
    bool endScheduled = false;
    // The interpreter's process id once the line has been told to end (on
    // POSIX systems also its process group's), and until when what it
    // started may clean up.
    qint64 toldToEnd = 0;
    QDeadlineTimer cleanUpEnds;
    // Last, so that it goes first: a process that it still has to end then
    // delivers what it printed last to the members above, not to freed ones.
    QProcess process;

    void CollectOutput() { output.Add(process.readAllStandardOutput()); }
    void CollectErrors() { errors.Add(process.readAllStandardError()); }

    // Sets up the interpreter, its line, its input and its surroundings.
    void Prepare(const std::string& line, OutputModes outputMode,
                 const std::vector<std::string>& unsetVariables, const std::string& folder);

    // Once the line has been told to end, nothing that it started outlives
    // the shell; then waits for the interpreter's end.
    void FinishEnding();

    // The platform's side.

    // How the interpreter prints a line that is not UTF-8; nullptr when it
    // prints none.
    static LineDecoder::Decoder OtherLineDecoder();
    // The interpreter, started with line, as Prepare sets it up.
    void SetInterpreter(const std::string& line);
    // What the interpreter's surroundings need besides the program's.
    static void AddInterpreterVariables(QProcessEnvironment& environment);
    // Ends the line as a user's stop would, so that Git cleans up after
    // itself; on POSIX systems what holds on is killed when this is called
    // again, once the time to clean up has passed.
    void EndLine();
    // What is left of a line that was told to end, once it may clean up no
    // longer, is ended.
    void EndWhatIsLeft();
};
