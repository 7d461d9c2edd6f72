#pragma once
// Every header in a private/ folder of framework/ includes this first. Those
// headers are the framework's own: its Qt side and what its groups share
// among themselves. The build gives them to the framework and its tests
// only, so program code that includes one does not compile.
#ifndef RAVELOCK_FRAMEWORK_PRIVATE
#error "framework/*/private/ is the framework's own: program code uses public headers"
#endif
