#pragma once
// The start-up sequence, in the order the entry point runs it.

// Start-up driver: early start-up, framework initialisation with late
// start-up, then the event loop. A failure goes to the unhandled-exception
// report, and the later steps are skipped.
void Main();

void EarlyStartup();
// The program declares no document file types.
void InitFileTypes();
void NewAppInstance();
// The application object has no menu handlers.
void ApplicationAddMenuHandlers();
void LateStartup();
void MakeDefaultView();
