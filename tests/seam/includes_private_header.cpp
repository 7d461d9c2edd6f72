// Program code that includes a header of the framework's Qt side.
#include "framework/ui/private/EditCommands.h"
