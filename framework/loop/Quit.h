#pragma once
// The program's request to quit, which every part of the framework that
// waits on something may need to know of.

// Ends the event loop, or keeps it from starting; the process then exits
// with exitCode.
void RuntimeQuit(int exitCode);

// Whether the program has been asked to quit.
bool RuntimeQuitting();
