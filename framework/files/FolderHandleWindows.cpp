// Folder and file handles on Windows. Each folder on the way is held open
// without sharing its deletion, so that it cannot be renamed or replaced
// while the handle lives, and every item that may not be followed is opened
// as itself (FILE_FLAG_OPEN_REPARSE_POINT) and refused when it is a reparse
// point: a symbolic link, a junction or any other.
#ifdef _WIN32
#include "framework/base/Exceptions.h"
#include "framework/files/private/FolderHandle.h"
#include "framework/files/private/TransientRetry.h"

#include <QString>

#include <windows.h>

#include <algorithm>
#include <string>

namespace {

std::wstring Wide(const std::string& text)
{
    return QString::fromStdString(text).toStdWString();
}

std::wstring Join(const std::wstring& folder, const std::string& name)
{
    const bool separated = !folder.empty() && (folder.back() == L'\\' || folder.back() == L'/');
    return folder + (separated ? L"" : L"\\") + Wide(name);
}

// The system's text for the error, in UTF-8, without the full stop and line
// end that close it. Not the C++ library's: it is in the ANSI code page,
// which garbles every letter beyond ASCII in the texts of most languages.
std::string SystemText(DWORD error)
{
    wchar_t* buffer = nullptr;
    const DWORD length = FormatMessageW(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
        nullptr, error, 0, reinterpret_cast<wchar_t*>(&buffer), 0, nullptr);
    std::wstring text(buffer, length);
    LocalFree(buffer);
    while (!text.empty() && (text.back() == L'\n' || text.back() == L'\r' || text.back() == L'.')) {
        text.pop_back();
    }
    return text.empty() ? "Windows error " + std::to_string(error)
                        : QString::fromStdWString(text).toStdString();
}

[[noreturn]] void RaiseSystemError(DWORD error)
{
    throw IOException(SystemText(error), static_cast<int>(error));
}

bool IsReparsePoint(HANDLE handle)
{
    BY_HANDLE_FILE_INFORMATION information{};
    return GetFileInformationByHandle(handle, &information) &&
           (information.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0;
}

HANDLE OpenFolder(const std::wstring& path, bool followLink)
{
    const DWORD flags =
        FILE_FLAG_BACKUP_SEMANTICS | (followLink ? 0 : FILE_FLAG_OPEN_REPARSE_POINT);
    // Traverse access, not the attributes' alone: Windows weighs the sharing
    // of a handle only when it has access to the folder itself, and only
    // then is the folder's renaming refused.
    return CreateFileW(path.c_str(), FILE_TRAVERSE | FILE_READ_ATTRIBUTES,
                       FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING, flags, nullptr);
}

}  // namespace

FolderHandle::FolderHandle(const std::string& path, const std::vector<std::string>& steps)
    : path_(Wide(path))
{
    HANDLE folder = OpenFolder(path_, true);
    if (folder == INVALID_HANDLE_VALUE) RaiseSystemError(GetLastError());
    held_.push_back(folder);
    try {
        for (const std::string& step : steps) {
            const std::wstring next = Join(path_, step);
            folder = OpenFolder(next, false);
            if (folder == INVALID_HANDLE_VALUE) Raise(static_cast<int>(GetLastError()), step);
            held_.push_back(folder);
            if (IsReparsePoint(folder)) RaiseLinkRefused(step);
            if ((GetFileAttributesW(next.c_str()) & FILE_ATTRIBUTE_DIRECTORY) == 0) {
                RaiseSystemError(ERROR_DIRECTORY);
            }
            path_ = next;
        }
    } catch (...) {
        for (void* held : held_) CloseHandle(held);
        throw;
    }
}

FolderHandle::~FolderHandle()
{
    for (void* held : held_) CloseHandle(held);
}

FolderHandle::FolderHandle(FolderHandle&& other) noexcept
    : path_(std::move(other.path_)), held_(std::move(other.held_))
{
    other.held_.clear();
}

FolderEntry FolderHandle::TypeOf(const std::string& name) const
{
    // The attributes of a link are its own, not those of what it leads to.
    const DWORD attributes = GetFileAttributesW(Join(path_, name).c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) return FolderEntry::Missing;
    if (attributes & FILE_ATTRIBUTE_REPARSE_POINT) return FolderEntry::Link;
    return attributes & FILE_ATTRIBUTE_DIRECTORY ? FolderEntry::Folder : FolderEntry::File;
}

void FolderHandle::CreateFolder(const std::string& name) const
{
    if (!CreateDirectoryW(Join(path_, name).c_str(), nullptr)) {
        Raise(static_cast<int>(GetLastError()), name);
    }
}

void FolderHandle::Remove(const std::string& name) const
{
    // A link to a folder, a junction too, is removed as a folder is.
    const std::wstring path = Join(path_, name);
    const DWORD attributes = GetFileAttributesW(path.c_str());
    const bool folder =
        attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
    if (!(folder ? RemoveDirectoryW(path.c_str()) : DeleteFileW(path.c_str()))) {
        RaiseSystemError(GetLastError());
    }
}

FileHandle FolderHandle::MakeFile(const std::string& name) const
{
    // Taken as itself, a link of that name exists, and CREATE_NEW fails.
    HANDLE handle =
        CreateFileW(Join(path_, name).c_str(), GENERIC_WRITE | DELETE, FILE_SHARE_READ, nullptr,
                    CREATE_NEW, FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
    if (handle == INVALID_HANDLE_VALUE) Raise(static_cast<int>(GetLastError()), name);
    return FileHandle(handle);
}

void FolderHandle::RenameCreated(FileHandle& file, const std::string& /*from*/,
                                 const std::string& to) const
{
    // Renamed through its own handle: the file that was made, whatever name
    // it has by now.
    const std::wstring target = Join(path_, to);
    std::vector<char> buffer(sizeof(FILE_RENAME_INFO) + target.size() * sizeof(wchar_t));
    auto* rename = reinterpret_cast<FILE_RENAME_INFO*>(buffer.data());
    rename->ReplaceIfExists = TRUE;
    rename->RootDirectory = nullptr;
    rename->FileNameLength = static_cast<DWORD>(target.size() * sizeof(wchar_t));
    std::copy(target.begin(), target.end(), rename->FileName);
    // A scanner or an indexer that holds either file open for a moment makes
    // the rename fail with one of these until it lets go.
    const auto heldByAnother = [](int error) {
        return error == ERROR_SHARING_VIOLATION || error == ERROR_ACCESS_DENIED ||
               error == ERROR_LOCK_VIOLATION;
    };
    const int error = RetryTransient(
        [&] {
            return SetFileInformationByHandle(file.handle_, FileRenameInfo, rename,
                                              static_cast<DWORD>(buffer.size()))
                       ? 0
                       : static_cast<int>(GetLastError());
        },
        heldByAnother);
    if (error != 0) RaiseSystemError(static_cast<DWORD>(error));
}

void FolderHandle::RemoveCreated(FileHandle& file, const std::string& /*name*/) const
{
    // Deleted through its own handle: never another file of that name.
    // Its one member is named like a macro of windows.h.
    FILE_DISPOSITION_INFO disposition{TRUE};
    SetFileInformationByHandle(file.handle_, FileDispositionInfo, &disposition,
                               sizeof(disposition));
    CloseHandle(file.handle_);
    file.handle_ = INVALID_HANDLE_VALUE;
}

void FolderHandle::Raise(int systemError, const std::string& name) const
{
    if (TypeOf(name) == FolderEntry::Link) RaiseLinkRefused(name);
    RaiseSystemError(static_cast<DWORD>(systemError));
}

FileHandle::~FileHandle()
{
    if (IsOpen()) CloseHandle(handle_);
}

FileHandle::FileHandle(FileHandle&& other) noexcept : handle_(other.handle_)
{
    other.handle_ = INVALID_HANDLE_VALUE;
}

void FileHandle::Write(const char* data, std::size_t size)
{
    while (size > 0) {
        const auto chunk = static_cast<DWORD>(std::min<std::size_t>(size, 1U << 30));
        DWORD written = 0;
        if (!WriteFile(handle_, data, chunk, &written, nullptr)) RaiseSystemError(GetLastError());
        data += written;
        size -= written;
    }
}

void FileHandle::Sync()
{
    if (!FlushFileBuffers(handle_)) RaiseSystemError(GetLastError());
}

void FileHandle::Close()
{
    HANDLE handle = handle_;
    handle_ = INVALID_HANDLE_VALUE;
    if (!CloseHandle(handle)) RaiseSystemError(GetLastError());
}

bool FileHandle::IsOpen() const
{
    return handle_ != INVALID_HANDLE_VALUE;
}
#endif
