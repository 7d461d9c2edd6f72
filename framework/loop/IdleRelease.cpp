#include "framework/loop/private/IdleRelease.h"

#include <QCoreApplication>
#include <vector>

namespace {

struct HeldObjects {
    std::vector<std::shared_ptr<void>> objects;
    int programCodeDepth = 0;
};

// Never destroyed: held windows must not outlive the application object, so
// shutdown empties the list, and a destructor at process exit would come
// after the application object is gone.
HeldObjects& Held()
{
    static auto* held = new HeldObjects;
    return *held;
}

// Posted, so that the release comes from the event loop; a handler that
// waits in a loop of its own keeps what it uses until it returns.
void ReleaseLater()
{
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [] {
            if (Held().programCodeDepth == 0) Held().objects.clear();
        },
        Qt::QueuedConnection);
}

}  // namespace

void ReleaseWhenIdle(std::shared_ptr<void> object)
{
    Held().objects.push_back(std::move(object));
    ReleaseLater();
}

void ReleaseHeldObjects()
{
    Held().objects.clear();
}

ProgramCodeScope::ProgramCodeScope()
{
    ++Held().programCodeDepth;
}

ProgramCodeScope::~ProgramCodeScope()
{
    if (--Held().programCodeDepth == 0 && !Held().objects.empty()) ReleaseLater();
}
