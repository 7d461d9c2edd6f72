/*
 * Keeps the quit request and its exit code in one static state, which RuntimeQuit sets before
 * ending Qt's event loop and ResetQuit clears.
 */
#include "framework/loop/Quit.h"

#include <QCoreApplication>

#include "framework/loop/private/LoopState.h"

namespace {

struct QuitState {
    bool requested = false;
    int exitCode = 0;
};

QuitState& State()
{
    static QuitState state;
    return state;
}

}  // namespace

void RuntimeQuit(int exitCode)
{
    State() = {true, exitCode};
    QCoreApplication::exit(exitCode);
}

bool RuntimeQuitting()
{
    return State().requested;
}

void ResetQuit()
{
    State() = {};
}

int QuitExitCode()
{
    return State().exitCode;
}
