// Writes each argument that the C run-time parsed from its command line to
// standard output, in UTF-8, each one followed by a NUL character.
#include <windows.h>

#include <fcntl.h>
#include <io.h>
#include <cstdio>
#include <string>

int wmain(int argc, wchar_t** argv)
{
    _setmode(_fileno(stdout), _O_BINARY);
    for (int i = 1; i < argc; ++i) {
        const int size = WideCharToMultiByte(CP_UTF8, 0, argv[i], -1, nullptr, 0, nullptr, nullptr);
        std::string utf8(size, '\0');
        WideCharToMultiByte(CP_UTF8, 0, argv[i], -1, utf8.data(), size, nullptr, nullptr);
        std::fwrite(utf8.data(), 1, utf8.size(), stdout);
    }
    return 0;
}
