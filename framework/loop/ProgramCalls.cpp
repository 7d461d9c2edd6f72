#include "framework/loop/ProgramCalls.h"

#include "framework/loop/private/IdleRelease.h"
#include "framework/loop/private/LoopState.h"

namespace {

// Until the run time has started, nothing reports an exception: it goes on
// to the framework's caller.
[[noreturn]] void PassOn(std::exception_ptr exception)
{
    std::rethrow_exception(exception);
}

struct ProgramCalls {
    ExceptionHandlingCallback callback = CallFunctionWithExceptionHandling;
    ExceptionReport report = PassOn;
};

ProgramCalls& State()
{
    static ProgramCalls state;
    return state;
}

}  // namespace

std::exception_ptr CallFunctionWithExceptionHandling(RuntimeRoutine routine, void* argument)
{
    try {
        routine(argument);
        return nullptr;
    } catch (...) {
        return std::current_exception();
    }
}

void RuntimeSetExceptionCallback(ExceptionHandlingCallback callback)
{
    State().callback = callback;
}

void RuntimeInvokeRoutine(RuntimeRoutine routine, void* argument)
{
    // The report waits in a loop of its own while its caller, such as a
    // window that is closing, is still under way: what program code let go
    // of stays held until the caller has returned.
    ProgramCodeScope running;
    if (auto exception = State().callback(routine, argument)) State().report(exception);
}

void ResetProgramCalls(ExceptionReport report)
{
    State() = ProgramCalls{CallFunctionWithExceptionHandling, report};
}
