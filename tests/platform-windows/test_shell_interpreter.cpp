// The Shell on Windows: it starts the system's cmd.exe even with another
// cmd.exe beside the program, tells cmd.exe not to look for programs in the
// current folder, and reads a line that is not UTF-8, as cmd.exe writes its
// own messages, in the OEM code page.
#include <windows.h>

#include <QCoreApplication>

#include <cstdio>
#include <fstream>
#include <string>

#include "framework/process/Shell.h"

namespace {

std::wstring FolderOfThisProgram()
{
    std::wstring path(32768, L'\0');
    path.resize(GetModuleFileNameW(nullptr, path.data(), DWORD(path.size())));
    return path.substr(0, path.find_last_of(L'\\') + 1);
}

std::string Run(const std::string& line)
{
    Shell shell;
    shell.Execute(line);
    while (shell.IsRunning()) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    return shell.ReadAll();
}

int failed = 0;

void Expect(const std::string& what, const std::string& printed, const std::string& expected)
{
    if (printed == expected) return;
    ++failed;
    std::printf("FAIL  %s: printed \"%s\", not \"%s\"\n", what.c_str(), printed.c_str(),
                expected.c_str());
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    const std::wstring folder = FolderOfThisProgram();

    // A cmd.exe beside the program, which prints its arguments instead.
    const std::wstring planted = folder + L"cmd.exe";
    if (!CopyFileW((folder + L"print_arguments.exe").c_str(), planted.c_str(), FALSE)) {
        std::printf("FAIL  could not put a cmd.exe beside the test\n");
        return 1;
    }
    Expect("the system's cmd.exe", Run("echo system"), "system\r\n");
    DeleteFileW(planted.c_str());

    Expect("no programs from the current folder", Run("echo %NoDefaultCurrentDirectoryInExePath%"),
           "1\r\n");

    // ü and ß in code pages 437 and 850, the OEM code pages of English and
    // Western European Windows, beside the same line in UTF-8.
    const UINT oem = GetOEMCP();
    if (oem == 437 || oem == 850) {
        std::ofstream("oem.txt", std::ios::binary) << "Gr\x81\xE1"
                                                      "e\r\nGrüße\r\n";
        Expect("a line in the OEM code page", Run("type oem.txt"), "Grüße\r\nGrüße\r\n");
        // The last line has no line end, and is decoded all the same.
        std::ofstream("oem.txt", std::ios::binary) << "Grüße\r\nGr\x81\xE1"
                                                      "e";
        Expect("a last line in the OEM code page", Run("type oem.txt"), "Grüße\r\nGrüße");
        DeleteFileW(L"oem.txt");
    } else {
        std::printf("SKIP  the OEM code page is %u\n", oem);
    }

    std::printf("%s\n", failed == 0 ? "passed" : "failed");
    return failed == 0 ? 0 : 1;
}
