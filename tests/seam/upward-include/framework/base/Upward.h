#pragma once
// A base header that uses the group above it all: what the layer check must
// refuse.
#include "framework/ui/Top.h"
