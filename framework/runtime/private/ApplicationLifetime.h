#pragma once
// The run time's hold on the application object.
#include "framework/base/private/FrameworkOnly.h"

// Deletes the application object, if there is one; the run time's shutdown
// calls it once no window is left.
void DestroyAppObject();
