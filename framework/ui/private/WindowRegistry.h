#pragma once
// The live windows, held by the framework from their construction until they
// close.
#include "framework/base/private/FrameworkOnly.h"

#include <memory>
#include <string>

class DesktopWindow;

namespace window_registry {

void Add(std::shared_ptr<DesktopWindow> window);
bool Contains(const DesktopWindow& window);
// The live window of that full class name, or nullptr.
std::shared_ptr<DesktopWindow> Find(const std::string& fullClassName);
// Drops the window from the live list; the framework lets go of it once no
// program code runs, so that a window closed by one of its own handlers
// outlives that handler.
void Remove(const DesktopWindow& window);
// Lets go of every live window at once, at shutdown.
void ReleaseAll();

}  // namespace window_registry
