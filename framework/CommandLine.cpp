#include "framework/CommandLine.h"

#include "framework/Exceptions.h"

#include <string_view>

namespace {

// No command line can carry a NUL character to a program.
void RefuseNul(const std::string& argument)
{
    if (argument.find('\0') != std::string::npos) {
        throw InvalidArgumentException("A command line cannot carry a NUL character.");
    }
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
        throw InvalidArgumentException("cmd.exe cannot carry a line break inside one argument.");
    }
    return EscapeForCmd(QuoteForRuntime(argument));
}

std::string Quote(const std::string& argument)
{
#ifdef _WIN32
    return QuoteCmd(argument);
#else
    return QuotePosix(argument);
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
