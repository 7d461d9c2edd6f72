// A stand-in for git.exe in the Windows tests. Each run appends one line to
// the file that RAVELOCK_GIT_LOG names: its own path, its working folder and
// its arguments as the C run-time parsed them, in UTF-8, each followed by a
// NUL character. It answers as Git would in a repository on branch main
// without conflicts whose folder holds .git, with nothing to say about the
// rest:
// - rev-parse --is-inside-git-dir / --is-inside-work-tree / --show-prefix /
//   --git-dir: false, true, the empty prefix, .git (fails outside a
//   repository);
// - status --porcelain=v2 --branch: on branch main; for-each-ref: main;
// - init: makes .git; diff --cached --quiet: something is staged;
// - remote get-url origin: no origin yet.
// The subcommand that RAVELOCK_GIT_FAIL names fails with exit status 1.
#include <windows.h>

#include <fcntl.h>
#include <io.h>
#include <cstdio>
#include <string>
#include <vector>

#include "Utf8.h"

namespace {

std::wstring Variable(const wchar_t* name)
{
    std::wstring value(32768, L'\0');
    value.resize(GetEnvironmentVariableW(name, value.data(), DWORD(value.size())));
    return value;
}

std::wstring ModulePath()
{
    std::wstring path(32768, L'\0');
    path.resize(GetModuleFileNameW(nullptr, path.data(), DWORD(path.size())));
    return path;
}

std::wstring WorkingFolder()
{
    std::wstring path(32768, L'\0');
    path.resize(GetCurrentDirectoryW(DWORD(path.size()), path.data()));
    return path;
}

void Record(const std::vector<std::wstring>& fields)
{
    const std::wstring log = Variable(L"RAVELOCK_GIT_LOG");
    if (log.empty()) return;
    std::string line;
    for (const auto& field : fields) line += Utf8(field) + '\0';
    line += '\n';
    HANDLE file = CreateFileW(log.c_str(), FILE_APPEND_DATA, FILE_SHARE_READ | FILE_SHARE_WRITE,
                              nullptr, OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    DWORD written = 0;
    WriteFile(file, line.data(), DWORD(line.size()), &written, nullptr);
    CloseHandle(file);
}

// Git for Windows prints paths with forward slashes.
std::string GitPath(std::wstring path)
{
    for (wchar_t& c : path) {
        if (c == L'\\') c = L'/';
    }
    return Utf8(path);
}

int Answer(const std::vector<std::wstring>& arguments, const std::wstring& folder)
{
    // The subcommand follows the options, -c name=value and -C folder
    // included.
    std::size_t at = 0;
    while (at < arguments.size() && arguments[at].starts_with(L"-")) {
        at += arguments[at] == L"-c" || arguments[at] == L"-C" ? 2 : 1;
    }
    if (at >= arguments.size()) return 0;
    const std::wstring& command = arguments[at];
    auto has = [&](const wchar_t* argument) {
        for (std::size_t i = at + 1; i < arguments.size(); ++i) {
            if (arguments[i] == argument) return true;
        }
        return false;
    };
    if (command == Variable(L"RAVELOCK_GIT_FAIL")) {
        std::fprintf(stderr, "error: %s failed\n", Utf8(command).c_str());
        return 1;
    }
    // A drive's root ends in a backslash already.
    const std::wstring gitFolder = folder + (folder.ends_with(L'\\') ? L".git" : L"\\.git");
    const bool repository = GetFileAttributesW(gitFolder.c_str()) != INVALID_FILE_ATTRIBUTES;
    if (command == L"rev-parse") {
        if (!repository) {
            std::fprintf(stderr, "fatal: not a git repository: .git\n");
            return 128;
        }
        for (std::size_t i = at + 1; i < arguments.size(); ++i) {
            if (arguments[i] == L"--is-inside-git-dir") std::printf("false\n");
            if (arguments[i] == L"--is-inside-work-tree") std::printf("true\n");
            if (arguments[i] == L"--show-prefix") std::printf("\n");
            if (arguments[i] == L"--git-dir") std::printf(".git\n");
        }
    } else if (command == L"status") {
        constexpr char kStatus[] = "# branch.oid (initial)\0# branch.head main";
        std::fwrite(kStatus, 1, sizeof(kStatus), stdout);
    } else if (command == L"for-each-ref") {
        std::printf("%s commit\trefs/heads/main\n", std::string(40, '1').c_str());
    } else if (command == L"init") {
        CreateDirectoryW(gitFolder.c_str(), nullptr);
        std::printf("Initialized empty Git repository in %s/\n", GitPath(gitFolder).c_str());
    } else if (command == L"diff") {
        // Nothing unmerged; something staged.
        return has(L"--cached") ? 1 : 0;
    } else if (command == L"remote" && has(L"get-url")) {
        std::fprintf(stderr, "error: No such remote 'origin'\n");
        return 2;
    } else {
        std::printf("stand-in git: %s done\n", Utf8(command).c_str());
    }
    return 0;
}

}  // namespace

int wmain(int argc, wchar_t** argv)
{
    _setmode(_fileno(stdout), _O_BINARY);
    const std::wstring folder = WorkingFolder();
    std::vector<std::wstring> fields = {ModulePath(), folder};
    fields.insert(fields.end(), argv + 1, argv + argc);
    Record(fields);
    return Answer({argv + 1, argv + argc}, folder);
}
