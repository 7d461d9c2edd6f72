#include "framework/ui/private/WindowRegistry.h"

#include <algorithm>
#include <vector>

#include "framework/loop/private/IdleRelease.h"
#include "framework/ui/DesktopWindow.h"

namespace window_registry {
namespace {

using WindowList = std::vector<std::shared_ptr<DesktopWindow>>;

// Never destroyed: windows must not outlive the application object, so
// shutdown empties the list, and a destructor at process exit would come
// after the application object is gone.
WindowList& LiveWindows()
{
    static auto* live = new WindowList;
    return *live;
}

WindowList::iterator FindLive(const DesktopWindow& window)
{
    return std::find_if(LiveWindows().begin(), LiveWindows().end(),
                        [&](const auto& entry) { return entry.get() == &window; });
}

}  // namespace

void Add(std::shared_ptr<DesktopWindow> window)
{
    LiveWindows().push_back(std::move(window));
}

bool Contains(const DesktopWindow& window)
{
    return FindLive(window) != LiveWindows().end();
}

std::shared_ptr<DesktopWindow> Find(const std::string& fullClassName)
{
    for (const auto& window : LiveWindows()) {
        if (window->FullClassName() == fullClassName) return window;
    }
    return nullptr;
}

void Remove(const DesktopWindow& window)
{
    auto entry = FindLive(window);
    if (entry == LiveWindows().end()) return;
    ReleaseWhenIdle(std::move(*entry));
    LiveWindows().erase(entry);
}

void ReleaseAll()
{
    LiveWindows().clear();
}

}  // namespace window_registry
