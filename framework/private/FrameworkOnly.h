#pragma once
// Every header in a private/ folder of framework/ includes this first. Those
// headers are the framework's Qt side; the build gives them to the framework
// and its tests only, so program code that includes one does not compile.
#ifndef RAVELOCK_FRAMEWORK_PRIVATE
#error "framework/*/private/ is the framework's Qt side: program code uses public headers"
#endif
