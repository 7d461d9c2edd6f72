#pragma once
// How the framework calls program code (late start-up, every event
// handler): through the exception-handling callback that the program
// registers, while what program code lets go of is held, and with a report
// of whatever it raised.
#include <exception>
#include <type_traits>

using RuntimeRoutine = void (*)(void* argument);
using ExceptionHandlingCallback = std::exception_ptr (*)(RuntimeRoutine routine, void* argument);

// Calls routine(argument) and returns the exception it raised, or nullptr.
std::exception_ptr CallFunctionWithExceptionHandling(RuntimeRoutine routine, void* argument);

// The callback through which the run time calls program code.
void RuntimeSetExceptionCallback(ExceptionHandlingCallback callback);

// Runs routine(argument) through the registered callback and reports what it
// raised.
void RuntimeInvokeRoutine(RuntimeRoutine routine, void* argument);

template <class Fn>
void RuntimeInvoke(Fn&& fn)
{
    using Callable = std::remove_reference_t<Fn>;
    RuntimeInvokeRoutine([](void* f) { (*static_cast<Callable*>(f))(); }, &fn);
}
