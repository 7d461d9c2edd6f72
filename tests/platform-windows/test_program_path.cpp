// app/main.cpp's entry point hands Qt the program's whole path, in UTF-8,
// as argv[0], however long the path and whatever its characters. Built with
// app/main.cpp, whose entry point it calls under another name, and with
// stand-ins for the run time that note what the entry point gives it.
//
// The test copies itself into a folder whose path is long and not ASCII,
// and runs the copy, which prints the argv[0] it was given. Wine starts no
// program whose path is longer than MAX_PATH, so a path beyond it, which
// takes the entry point a second, larger buffer, is not tried here.
#include <windows.h>

#include <cstdio>
#include <string>

#include "app/Startup.h"
#include "framework/runtime/Runtime.h"

#include "CapturedOutput.h"
#include "Utf8.h"

namespace {

std::string given;

std::wstring ThisProgram()
{
    std::wstring path(32768, L'\0');
    path.resize(GetModuleFileNameW(nullptr, path.data(), DWORD(path.size())));
    return path;
}

}  // namespace

// app/main.cpp's wWinMain, renamed by the build.
int WINAPI ProgramEntry(HINSTANCE, HINSTANCE, PWSTR, int);

void RuntimeInit(int /*argc*/, char** argv)
{
    given = argv[0];
}
void Main() {}
int RuntimeShutdown()
{
    return 0;
}

int main(int argc, char** argv)
{
    if (argc == 2 && std::string(argv[1]) == "child") {
        ProgramEntry(nullptr, nullptr, nullptr, 0);
        std::fwrite(given.data(), 1, given.size(), stdout);
        return 0;
    }

    std::wstring temporary(MAX_PATH + 1, L'\0');
    temporary.resize(GetTempPathW(DWORD(temporary.size()), temporary.data()));
    const std::wstring top = temporary + L"Ärger 日本語 🎉 program path test";
    std::wstring folder = top;
    for (int i = 0; folder.size() < 200; ++i) {
        folder += L"\\folder with a long name, number " + std::to_wstring(i);
    }
    for (std::size_t at = top.size(); at != std::wstring::npos; at = folder.find(L'\\', at + 1)) {
        CreateDirectoryW(folder.substr(0, at).c_str(), nullptr);
    }
    CreateDirectoryW(folder.c_str(), nullptr);
    const std::wstring copy = folder + L"\\Velmora Ravelock.exe";
    if (!CopyFileW(ThisProgram().c_str(), copy.c_str(), FALSE)) {
        std::printf("FAIL  could not copy the test\n");
        return 1;
    }

    const std::string printed = CapturedOutput(copy.c_str(), L"\"" + copy + L"\" child");
    DeleteFileW(copy.c_str());
    for (std::wstring removed = folder; removed.size() >= top.size();
         removed.resize(removed.find_last_of(L'\\'))) {
        RemoveDirectoryW(removed.c_str());
    }

    if (printed != Utf8(copy)) {
        std::printf("FAIL  argv[0] is \"%s\", not \"%s\"\n", printed.c_str(), Utf8(copy).c_str());
        return 1;
    }
    std::printf("passed\n");
    return 0;
}
