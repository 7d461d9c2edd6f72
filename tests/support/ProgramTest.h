#pragma once
// The entry point of a test of the program's windows: the run time and the
// application object come up as at start-up, without the event loop.
#include <QtTest>

#include "app/Startup.h"
#include "framework/runtime/Runtime.h"

#define RAVELOCK_TEST_MAIN(TestClass)                                   \
    int main(int argc, char** argv)                                     \
    {                                                                   \
        RuntimeInit(argc, argv);                                        \
        RuntimeSetExceptionCallback(CallFunctionWithExceptionHandling); \
        NewAppInstance();                                               \
        int result = 0;                                                 \
        {                                                               \
            TestClass test;                                             \
            result = QTest::qExec(&test, argc, argv);                   \
        }                                                               \
        RuntimeShutdown();                                              \
        return result;                                                  \
    }
