#pragma once
// What the run time sets up for the calls into program code, and reads of
// the request to quit. For the framework's own sources only.
#include "framework/base/private/FrameworkOnly.h"

#include <exception>

// Reports an exception that program code raised and nothing caught.
using ExceptionReport = void (*)(std::exception_ptr exception);

// Back to the first state as the run time starts: the default callback, and
// report as the report of what program code raises.
void ResetProgramCalls(ExceptionReport report);

// Back to the first state as the run time starts: no quit requested.
void ResetQuit();

// The exit code given to the last RuntimeQuit, or 0.
int QuitExitCode();
