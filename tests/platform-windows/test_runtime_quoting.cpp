// The command-line quoting, round-tripped through a real CreateProcess: each
// text, quoted as one argument, reaches a program's argv unchanged, alone or
// beside others; once quoted for the C run-time alone, once for cmd.exe too
// and run as Shell runs a line (cmd.exe /d /v:off /s /c "...").
//
// Wine's cmd.exe carries carets as Windows' does, ^" included, but expands a
// %name% whatever carets stand in it: under Wine the texts that hold one are
// left to the table of tests/framework/process/test_commandline.cpp, which follows Windows'
// documented rules.
#include <windows.h>

#include <cstdio>
#include <string>
#include <vector>

#include "framework/process/CommandLine.h"

#include "CapturedOutput.h"
#include "Utf8.h"

namespace {

std::wstring Wide(const std::string& utf8)
{
    const int size = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), int(utf8.size()), nullptr, 0);
    std::wstring wide(size, L'\0');
    MultiByteToWideChar(CP_UTF8, 0, utf8.data(), int(utf8.size()), wide.data(), size);
    return wide;
}

using Quoting = std::string (*)(const std::string&);

// The line that runs the printer with the arguments, quoted for the C
// run-time alone, or for cmd.exe and run by it.
std::string Line(const std::string& printer, const std::vector<std::string>& arguments,
                 bool throughCmd)
{
    const Quoting quote = throughCmd ? commandline::QuoteCmd : commandline::QuoteForRuntime;
    std::string line = quote(printer);
    for (const auto& argument : arguments) {
        line += ' ';
        line += quote(argument);
    }
    return throughCmd ? "cmd.exe /d /v:off /s /c \"" + line + '"' : line;
}

// print_arguments.exe, built beside this test.
std::string PrinterBesideThisProgram()
{
    std::wstring path(32768, L'\0');
    path.resize(GetModuleFileNameW(nullptr, path.data(), DWORD(path.size())));
    path.resize(path.find_last_of(L'\\') + 1);
    return Utf8(path + L"print_arguments.exe");
}

std::string Printed(const std::vector<std::string>& arguments)
{
    std::string printed;
    for (const auto& argument : arguments) printed += argument + '\0';
    return printed;
}

bool RunningUnderWine()
{
    return GetProcAddress(GetModuleHandleW(L"ntdll.dll"), "wine_get_version") != nullptr;
}

// Whether the text holds a %name% that cmd.exe could expand.
bool HoldsExpansion(const std::string& text)
{
    const auto first = text.find('%');
    return first != std::string::npos && text.find('%', first + 2) != std::string::npos;
}

}  // namespace

int main()
{
    const std::string printer = PrinterBesideThisProgram();
    const std::vector<std::string> texts = {
        "",
        "plain",
        "two words",
        " leading and trailing blanks ",
        "tab\there",
        "say \"hi\"",
        "\"",
        "\"\"",
        "a\\b\\\\c",
        "\\\"",
        "\\\\\"quoted\\\\\"",
        "\\\\\\\"",
        "ends in a backslash\\",
        "ends in three\\\\\\",
        "C:\\Program Files\\",
        "\\\\server\\share\\",
        "caf\xc3\xa9 \xe6\x97\xa5\xe6\x9c\xac \xf0\x9f\x99\x82",
        "&|<>^%PATH%!",
        "\" & echo pwned & \"",
        "^\"a b^\"",
        "(x) !y! ^^",
        "100% sure",
        "%PATH",
    };

    int passed = 0;
    int failed = 0;
    auto expect = [&](const std::string& what, const std::vector<std::string>& arguments,
                      bool throughCmd) {
        const std::string printed =
            CapturedOutput(nullptr, Wide(Line(printer, arguments, throughCmd)));
        if (printed == Printed(arguments)) {
            ++passed;
            return;
        }
        ++failed;
        std::string shown = printed;
        for (char& c : shown) {
            if (c == '\0') c = '|';
        }
        std::printf("FAIL  %s  gave  %s\n", what.c_str(), shown.c_str());
    };
    std::vector<std::string> cmdTexts;
    for (const auto& text : texts) {
        expect(commandline::QuoteForRuntime(text), {text}, false);
        if (RunningUnderWine() && HoldsExpansion(text)) continue;
        expect(commandline::QuoteCmd(text), {text}, true);
        cmdTexts.push_back(text);
    }
    // All at once: every argument ends where it should.
    expect("all of them at once", texts, false);
    expect("all of them at once through cmd.exe", cmdTexts, true);

    std::printf("%d passed, %d failed\n", passed, failed);
    return failed == 0 ? 0 : 1;
}
