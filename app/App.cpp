/*
 * Hands out the framework's application object as this program's own App type.
 */
#include "app/App.h"

ravelock::App& App()
{
    return dynamic_cast<ravelock::App&>(Application());
}
