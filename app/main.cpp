// Process entry: bring the run time up, run start-up, shut down with the run
// time's exit status. The program reads no command-line argument.
#include "app/Startup.h"
#include "framework/Runtime.h"

#ifdef _WIN32
#include <windows.h>

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int)
{
    // Qt reads the Windows command line by itself; the program reads none.
    char* noArguments[] = {nullptr};
    RuntimeInit(0, noArguments);
    Main();
    return RuntimeShutdown();
}
#else
int main(int argc, char** argv)
{
    RuntimeInit(argc, argv);
    Main();
    return RuntimeShutdown();
}
#endif
