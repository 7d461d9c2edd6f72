#pragma once
// The run time's hold on the application object. For the framework's own
// sources only.

// Deletes the application object, if there is one; the run time's shutdown
// calls it once no window is left.
void DestroyAppObject();
