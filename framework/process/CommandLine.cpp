#include "framework/process/CommandLine.h"

#include "framework/base/Exceptions.h"
#include "framework/base/Text.h"

#include <QString>

#include <string_view>

#ifdef _WIN32
#include <windows.h>
#else
#include <unistd.h>

extern char** environ;
#endif

namespace {

// No command line can carry a NUL character to a program.
void RefuseNul(const std::string& argument)
{
    if (argument.find('\0') != std::string::npos) {
        throw InvalidArgumentException("it holds a NUL character, which no command line can carry");
    }
}

void RefuseLongerThan(std::size_t limit, std::size_t length, const std::string& unit,
                      const std::string& taker)
{
    if (length > limit) {
        throw InvalidArgumentException("the command line would be " + std::to_string(length) + " " +
                                       unit + " long, and " + taker + " takes at most " +
                                       std::to_string(limit));
    }
}

// The length of a UTF-8 text in UTF-16 code units, as Windows counts it: a
// character beyond the Basic Multilingual Plane takes two.
std::size_t Utf16Length(const std::string& text)
{
    std::size_t units = 0;
    for (const char byte : text) {
        if (!text::IsContinuationByte(byte)) ++units;
        if (static_cast<unsigned char>(byte) >= 0xF0) ++units;
    }
    return units;
}

// The longest line, in bytes, that /bin/sh -c can be given. Linux takes at
// most 32 pages in one argument; every system takes at most ARG_MAX bytes
// of arguments and environment together.
std::size_t PosixLineLimit()
{
#ifdef _WIN32
    return 32 * 4096 - 1;
#else
    // What Shell adds: the interpreter's own arguments and a few variables.
    constexpr std::size_t kShellReserve = 4096;
    std::size_t environment = 0;
    for (char** entry = environ; *entry != nullptr; ++entry) {
        environment += std::string_view(*entry).size() + 1 + sizeof(char*);
    }
    const long argumentMax = sysconf(_SC_ARG_MAX);
    std::size_t limit = argumentMax > 0 ? static_cast<std::size_t>(argumentMax) : 131072;
    limit = limit > environment + kShellReserve ? limit - environment - kShellReserve : 0;
#ifdef __linux__
    const std::size_t oneArgument = static_cast<std::size_t>(sysconf(_SC_PAGESIZE)) * 32 - 1;
    if (oneArgument < limit) limit = oneArgument;
#endif
    return limit;
#endif
}

// cmd.exe's own characters, each taken literally after a caret, cmd.exe's
// escape character (Microsoft's documentation of cmd). Escaping every double
// quote too keeps cmd.exe out of its quoted mode, in which a caret would stay
// literal. Before % a caret also breaks up a %name% that cmd.exe would
// otherwise expand.
std::string EscapeForCmd(const std::string& line)
{
    constexpr std::string_view special = "()%!^\"<>&|";
    std::string escaped;
    escaped.reserve(2 * line.size());
    for (char c : line) {
        if (special.find(c) != std::string_view::npos) {
            escaped += '^';
        }
        escaped += c;
    }
    return escaped;
}

}  // namespace

namespace commandline {

// The C run-time's argument rules (Microsoft's "Parsing C++ command-line
// arguments"): a run of N backslashes before a double quote stands for N/2
// backslashes, an odd one for the quote itself; elsewhere backslashes are
// literal. So 2N+1 backslashes before an inner quote, 2N before the closing
// quote, the rest unchanged.
std::string QuoteForRuntime(const std::string& argument)
{
    std::string quoted = "\"";
    std::size_t backslashes = 0;
    for (char c : argument) {
        if (c == '\\') {
            ++backslashes;
            continue;
        }
        quoted.append(c == '"' ? 2 * backslashes + 1 : backslashes, '\\');
        quoted += c;
        backslashes = 0;
    }
    quoted.append(2 * backslashes, '\\');
    quoted += '"';
    return quoted;
}

std::string QuotePosix(const std::string& argument)
{
    RefuseNul(argument);
    std::string quoted = "'";
    for (char c : argument) {
        if (c == '\'') {
            quoted += "'\\''";
        } else {
            quoted += c;
        }
    }
    quoted += '\'';
    return quoted;
}

std::string QuoteCmd(const std::string& argument)
{
    RefuseNul(argument);
    // cmd.exe ends a command at a line break, and no escape carries one.
    if (argument.find_first_of("\r\n") != std::string::npos) {
        throw InvalidArgumentException("it holds a line break, which cmd.exe cannot carry");
    }
    return EscapeForCmd(QuoteForRuntime(argument));
}

void RequireFitsPosix(const std::string& line)
{
    RefuseLongerThan(PosixLineLimit(), line.size(), "bytes", "this system");
}

void RequireFitsCmd(const std::string& line)
{
    // cmd.exe reads at most 8191 characters of a command line.
    RefuseLongerThan(8191, Utf16Length(CmdCommandLine(line)), "characters", "cmd.exe");
}

void RequireCmdCanEnter(const std::string& folder)
{
    // A current folder takes MAX_PATH (260) characters with the backslash
    // that ends it and the NUL after it (Microsoft's documentation of
    // SetCurrentDirectory); a drive's root ends in that backslash already.
    constexpr std::size_t kLongest = 258;
    const std::size_t end = folder.find_last_not_of('\\');
    const std::size_t length =
        Utf16Length(folder.substr(0, end == std::string::npos ? 0 : end + 1));
    if (length > kLongest) {
        throw InvalidArgumentException("its path is " + std::to_string(length) +
                                       " characters long, and cmd.exe enters a folder of at most " +
                                       std::to_string(kLongest));
    }
}

std::string CmdCommandLine(const std::string& line)
{
    return '"' + CmdProgram() + "\" /d /v:off /s /c \"" + line + '"';
}

std::string CmdProgram()
{
#ifdef _WIN32
    std::wstring folder(GetSystemDirectoryW(nullptr, 0), L'\0');
    folder.resize(GetSystemDirectoryW(folder.data(), static_cast<UINT>(folder.size())));
    if (folder.empty()) throw IOException("The system folder, which holds cmd.exe, is unknown.");
    return QString::fromStdWString(folder + L"\\cmd.exe").toStdString();
#else
    return "cmd.exe";
#endif
}

bool PlatformHasDrives()
{
#ifdef _WIN32
    return true;
#else
    return false;
#endif
}

}  // namespace commandline
