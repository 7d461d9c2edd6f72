#pragma once
// The run time: start-up, the event loop, and the report of exceptions that
// nothing caught. The program's entry point calls these in the order of its
// start-up; every call from the framework into program code (late start-up,
// event handlers) goes through the registered exception-handling callback.
#include <exception>

// The calls into program code and the request to quit, which the groups
// below the run time use too.
#include "framework/loop/ProgramCalls.h"
#include "framework/loop/Quit.h"

// Brings the run time up with the process's arguments (left to the platform;
// the program reads none of them). Must come before any other call.
void RuntimeInit(int argc, char** argv);

// The framework version the program was built for.
void RuntimeSetFrameworkVersion(double version);

// Early start-up switches; the program relies on no result of them.
void SetSupportsHiDPI(bool supported);
void EnableDarkModeSupport();
void RuntimeInitExternalClasses();
void InitPluginEntrypoints();

// Initialises the framework, then runs lateStartup once through the
// exception-handling callback.
void RunFrameworkInitialization(void (*lateStartup)());

// The event loop; returns when the program has quit, and at once when it
// quit or failed before the loop started.
void RuntimeRun();

// Shows the class and message of an exception that nothing caught in a
// message box. Raised during start-up (before the event loop runs) it also
// makes the process end with a non-zero exit status; from an event handler
// the program carries on.
void UnhandledException(std::exception_ptr exception);

// Runs the finalisers and shuts the run time down: the windows, then the
// application object, go. The result is the process exit status: the code
// given to Quit, or 1 after a start-up failure.
int RuntimeShutdown();
