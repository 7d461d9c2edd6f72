// Process entry: bring the run time up, run start-up, shut down with the run
// time's exit status. The program reads no command-line argument, and Qt gets
// none either but the program's name: its own options (-reverse, -style,
// -platform …) change nothing.
#include "app/Startup.h"
#include "framework/Runtime.h"

namespace {

int Run(char* programName)
{
    // Qt keeps the arguments for the whole run.
    static char* arguments[] = {programName, nullptr};
    RuntimeInit(1, arguments);
    Main();
    return RuntimeShutdown();
}

}  // namespace

#ifdef _WIN32
#include <windows.h>

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int)
{
    // Qt reads argv in the ANSI code page and needs argv[0] to be a string;
    // it finds the executable itself through the same call.
    static char programPath[MAX_PATH + 1] = "Velmora Ravelock.exe";
    GetModuleFileNameA(nullptr, programPath, MAX_PATH);
    return Run(programPath);
}
#else
int main(int /*argc*/, char** argv)
{
    return Run(argv[0]);
}
#endif
