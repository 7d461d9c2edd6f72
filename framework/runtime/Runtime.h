#pragma once
// The run time: start-up, the event loop, and the report of exceptions that
// nothing caught. The program's entry point calls these in the order of its
// start-up; every call from the framework into program code (late start-up,
// event handlers) goes through the registered exception-handling callback.
#include <exception>
#include <type_traits>

using RuntimeRoutine = void (*)(void* argument);
using ExceptionHandlingCallback = std::exception_ptr (*)(RuntimeRoutine routine, void* argument);

// Brings the run time up with the process's arguments (left to the platform;
// the program reads none of them). Must come before any other call.
void RuntimeInit(int argc, char** argv);

// Calls routine(argument) and returns the exception it raised, or nullptr.
std::exception_ptr CallFunctionWithExceptionHandling(RuntimeRoutine routine, void* argument);

// The callback through which the run time calls program code.
void RuntimeSetExceptionCallback(ExceptionHandlingCallback callback);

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

// Ends the event loop, or keeps it from starting; RuntimeShutdown then gives
// exitCode.
void RuntimeQuit(int exitCode);

// Whether the program has been asked to quit.
bool RuntimeQuitting();

// Shows the class and message of an exception that nothing caught in a
// message box. Raised during start-up (before the event loop runs) it also
// makes the process end with a non-zero exit status; from an event handler
// the program carries on.
void UnhandledException(std::exception_ptr exception);

// Runs the finalisers and shuts the run time down: the windows, then the
// application object, go. The result is the process exit status: the code
// given to Quit, or 1 after a start-up failure.
int RuntimeShutdown();

// Runs fn through the registered exception-handling callback and reports
// what it raised. The framework uses it for every event handler it calls.
void RuntimeInvokeRoutine(RuntimeRoutine routine, void* argument);

template <class Fn>
void RuntimeInvoke(Fn&& fn)
{
    using Callable = std::remove_reference_t<Fn>;
    RuntimeInvokeRoutine([](void* f) { (*static_cast<Callable*>(f))(); }, &fn);
}
