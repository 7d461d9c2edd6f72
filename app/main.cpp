// Process entry: bring the run time up, run start-up, shut down with the run
// time's exit status. The program reads no command-line argument, and Qt gets
// none either but the program's name: its own options (-reverse, -style,
// -platform …) change nothing.
#include "app/Startup.h"
#include "framework/runtime/Runtime.h"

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

#include <string>

namespace {

// The program's whole path in UTF-8, also beyond MAX_PATH: the program is
// long-path aware.
std::string ProgramPath()
{
    std::wstring path(MAX_PATH, L'\0');
    DWORD length = 0;
    // A path cut short fills the whole buffer: then a larger one.
    while ((length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()))) ==
           path.size()) {
        path.resize(2 * path.size());
    }
    if (length == 0) return "Velmora Ravelock.exe";
    const auto wideLength = static_cast<int>(length);
    std::string utf8(static_cast<std::size_t>(WideCharToMultiByte(
                         CP_UTF8, 0, path.data(), wideLength, nullptr, 0, nullptr, nullptr)),
                     '\0');
    WideCharToMultiByte(CP_UTF8, 0, path.data(), wideLength, utf8.data(),
                        static_cast<int>(utf8.size()), nullptr, nullptr);
    return utf8;
}

}  // namespace

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int)
{
    // Qt needs argv[0] to be a string; it takes the program's name and
    // folder from the system itself.
    static std::string programPath = ProgramPath();
    return Run(programPath.data());
}
#else
int main(int /*argc*/, char** argv)
{
    return Run(argv[0]);
}
#endif
