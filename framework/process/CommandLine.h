#pragma once
// Quoting for the platform's command interpreter, so that any text reaches
// its command as exactly one argument, unchanged, and the limits of the line
// that the interpreter is given and of the folder that it enters. A text,
// line or folder that cannot be carried raises InvalidArgumentException,
// whose message says why in words that can follow "cannot be passed: ".
#include <string>

namespace commandline {

// POSIX sh: single quotes, with each ' written as '\''.
std::string QuotePosix(const std::string& argument);

// One argument of a Windows command line, quoted by the C run-time's rules
// (backslashes doubled before a quote), as a program's argv receives it.
std::string QuoteForRuntime(const std::string& argument);

// cmd.exe run with delayed expansion off: the argument quoted by the C
// run-time's rules (backslashes doubled before a quote), then every
// character that cmd.exe treats as its own escaped with ^.
std::string QuoteCmd(const std::string& argument);

// Raise when the whole line is longer than /bin/sh -c, or cmd.exe, takes;
// for cmd.exe, the whole command line that Shell starts it with
// (CmdCommandLine) is counted.
void RequireFitsPosix(const std::string& line);
void RequireFitsCmd(const std::string& line);

// Raise when cmd.exe cannot make the folder its current folder: cmd.exe
// takes no longer path than MAX_PATH allows, whatever the file layer takes.
void RequireCmdCanEnter(const std::string& folder);

// The command line, exactly, with which Shell starts cmd.exe to run line:
// cmd.exe's path (CmdProgram) quoted; /d: no AutoRun commands; /v:off: ! is
// no expansion; /s /c: run the line between the outer quotes as it is.
std::string CmdCommandLine(const std::string& line);

// cmd.exe as Shell starts it. On Windows its full path in the system folder:
// started by name, a cmd.exe beside the program (in a downloads folder, say)
// would run in its place, with the program's administrator rights.
// Elsewhere, where it is only counted, its name.
std::string CmdProgram();

// True where paths begin with drive designators such as C: (Windows).
bool PlatformHasDrives();

}  // namespace commandline
