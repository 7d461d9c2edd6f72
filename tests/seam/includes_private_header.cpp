// Program code that includes a header of the framework's Qt side.
#include "framework/private/EditCommands.h"
