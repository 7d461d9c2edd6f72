// Replacing a file that another program holds open without sharing its
// deletion, as a virus scanner or a search indexer does for a moment after a
// file changes: the replacement waits for it to let go, and one held for
// longer is reported and leaves the old file whole.
#include <windows.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>

#include "framework/base/Exceptions.h"
#include "framework/files/FolderItem.h"
#include "framework/files/TextOutputStream.h"

namespace {

std::string Content(const std::filesystem::path& path)
{
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

std::string Utf8(const std::filesystem::path& path)
{
    const std::u8string text = path.u8string();
    return {text.begin(), text.end()};
}

// Replaces path's "old" with "new" while another handle holds the file for
// holdMilliseconds; returns the error reported, empty when none was.
std::string ReplaceWhileHeld(const std::filesystem::path& path, DWORD holdMilliseconds)
{
    std::ofstream(path, std::ios::binary) << "old";
    auto stream = TextOutputStream::Create(FolderItem(Utf8(path)),
                                           TextOutputStream::CreateMode::AtomicReplace);
    stream->Write("new");
    HANDLE held = CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE,
                              nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (held == INVALID_HANDLE_VALUE) return "(the file could not be held)";
    // The other program lets go after a while of its own, whatever this one
    // does meanwhile.
    std::thread holder([&] {
        Sleep(holdMilliseconds);
        CloseHandle(held);
    });
    std::string error;
    try {
        stream->Close();
    } catch (const IOException& e) {
        error = e.Message().empty() ? "(no message)" : e.Message();
    }
    holder.join();
    return error;
}

}  // namespace

int main()
{
    const auto folder = std::filesystem::temp_directory_path() /
                        ("ravelock-replace-" + std::to_string(GetCurrentProcessId()));
    std::filesystem::create_directories(folder);
    const auto path = folder / "FUNDING.yml";
    int passed = 0;
    int failed = 0;
    auto expect = [&](bool ok, const char* what, const std::string& detail) {
        ok ? ++passed : ++failed;
        if (!ok) std::printf("FAIL  %s  %s\n", what, detail.c_str());
    };

    const std::string briefly = ReplaceWhileHeld(path, 100);
    expect(briefly.empty() && Content(path) == "new", "held for a moment: replaced",
           briefly + " / " + Content(path));

    const std::string throughout = ReplaceWhileHeld(path, 3000);
    const auto entries = std::distance(std::filesystem::directory_iterator(folder),
                                       std::filesystem::directory_iterator());
    expect(!throughout.empty() && Content(path) == "old" && entries == 1,
           "held throughout: reported, old file kept, nothing left beside it",
           throughout + " / " + Content(path) + " / " + std::to_string(entries) + " entries");

    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
    std::printf("%d passed, %d failed\n", passed, failed);
    return failed == 0 ? 0 : 1;
}
