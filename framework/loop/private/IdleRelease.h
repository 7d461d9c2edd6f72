#pragma once
// Objects that program code may still be using, such as a window that one of
// its own handlers closed, are let go of only once no program code runs.
#include "framework/base/private/FrameworkOnly.h"

#include <memory>

// Holds object until program code has returned to the event loop.
void ReleaseWhenIdle(std::shared_ptr<void> object);

// Lets go of every held object at once, at shutdown.
void ReleaseHeldObjects();

// Marks program code as running while it lives; the run time opens one
// around every call into program code and the report of what it raised.
class ProgramCodeScope {
public:
    ProgramCodeScope();
    ~ProgramCodeScope();
    ProgramCodeScope(const ProgramCodeScope&) = delete;
    ProgramCodeScope& operator=(const ProgramCodeScope&) = delete;
};
