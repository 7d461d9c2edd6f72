#include "app/App.h"

#include "framework/Exceptions.h"

ravelock::App& App()
{
    auto* app = dynamic_cast<ravelock::App*>(GetAppObject());
    if (!app) throw NilObjectException("There is no application object");
    return *app;
}
