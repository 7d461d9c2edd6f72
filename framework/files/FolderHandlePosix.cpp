// Folder and file handles on POSIX systems: every name is taken relative to
// an open folder, with O_NOFOLLOW where no link may be followed.
#ifndef _WIN32
#include "framework/base/Exceptions.h"
#include "framework/files/private/FolderHandle.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace {

[[noreturn]] void RaiseSystemError(int systemError)
{
    throw IOException(std::strerror(systemError), systemError);
}

// Opens a folder by name in folder, or by path when folder is AT_FDCWD.
int OpenFolder(int folder, const std::string& name, bool followLink)
{
    const int flags = O_RDONLY | O_DIRECTORY | O_CLOEXEC | (followLink ? 0 : O_NOFOLLOW);
    int descriptor;
    do {
        descriptor = ::openat(folder, name.c_str(), flags);
    } while (descriptor < 0 && errno == EINTR);
    return descriptor;
}

bool IsLink(int folder, const std::string& name)
{
    struct stat status {};
    return ::fstatat(folder, name.c_str(), &status, AT_SYMLINK_NOFOLLOW) == 0 &&
           S_ISLNK(status.st_mode);
}

}  // namespace

FolderHandle::FolderHandle(const std::string& path, const std::vector<std::string>& steps)
{
    descriptor_ = OpenFolder(AT_FDCWD, path, true);
    if (descriptor_ < 0) RaiseSystemError(errno);
    for (const std::string& step : steps) {
        const int next = OpenFolder(descriptor_, step, false);
        const int error = errno;
        const bool link = next < 0 && IsLink(descriptor_, step);
        ::close(descriptor_);
        descriptor_ = next;
        if (link) RaiseLinkRefused(step);
        if (next < 0) RaiseSystemError(error);
    }
}

FolderHandle::~FolderHandle()
{
    if (descriptor_ >= 0) ::close(descriptor_);
}

FolderHandle::FolderHandle(FolderHandle&& other) noexcept : descriptor_(other.descriptor_)
{
    other.descriptor_ = -1;
}

FolderEntry FolderHandle::TypeOf(const std::string& name) const
{
    struct stat status {};
    if (::fstatat(descriptor_, name.c_str(), &status, AT_SYMLINK_NOFOLLOW) != 0) {
        return FolderEntry::Missing;
    }
    if (S_ISLNK(status.st_mode)) return FolderEntry::Link;
    return S_ISDIR(status.st_mode) ? FolderEntry::Folder : FolderEntry::File;
}

void FolderHandle::CreateFolder(const std::string& name) const
{
    if (::mkdirat(descriptor_, name.c_str(), 0777) != 0) Raise(errno, name);
}

void FolderHandle::Remove(const std::string& name) const
{
    const int flags = TypeOf(name) == FolderEntry::Folder ? AT_REMOVEDIR : 0;
    if (::unlinkat(descriptor_, name.c_str(), flags) != 0) RaiseSystemError(errno);
}

void FolderHandle::RenameCreated(FileHandle& /*file*/, const std::string& from,
                                 const std::string& to) const
{
    if (::renameat(descriptor_, from.c_str(), descriptor_, to.c_str()) != 0) {
        RaiseSystemError(errno);
    }
    // The folder holds the new name on the disk too, so that a crash keeps
    // the new file. A file system that cannot sync a folder says EINVAL.
    if (::fsync(descriptor_) != 0 && errno != EINVAL) RaiseSystemError(errno);
}

FileHandle FolderHandle::MakeFile(const std::string& name) const
{
    // With O_EXCL a link of that name is not followed: it makes the call fail.
    const int flags = O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC;
    int descriptor;
    do {
        descriptor = ::openat(descriptor_, name.c_str(), flags, 0666);
    } while (descriptor < 0 && errno == EINTR);
    if (descriptor < 0) Raise(errno, name);
    return FileHandle(descriptor);
}

void FolderHandle::RemoveCreated(FileHandle& file, const std::string& name) const
{
    struct stat made {};
    struct stat there {};
    const bool same = ::fstat(file.descriptor_, &made) == 0 &&
                      ::fstatat(descriptor_, name.c_str(), &there, AT_SYMLINK_NOFOLLOW) == 0 &&
                      made.st_dev == there.st_dev && made.st_ino == there.st_ino;
    if (same) ::unlinkat(descriptor_, name.c_str(), 0);
    ::close(file.descriptor_);
    file.descriptor_ = -1;
}

void FolderHandle::Raise(int systemError, const std::string& name) const
{
    if (IsLink(descriptor_, name)) RaiseLinkRefused(name);
    RaiseSystemError(systemError);
}

FileHandle::~FileHandle()
{
    if (descriptor_ >= 0) ::close(descriptor_);
}

FileHandle::FileHandle(FileHandle&& other) noexcept : descriptor_(other.descriptor_)
{
    other.descriptor_ = -1;
}

void FileHandle::Write(const char* data, std::size_t size)
{
    while (size > 0) {
        const ssize_t written = ::write(descriptor_, data, size);
        if (written < 0) {
            if (errno == EINTR) continue;
            RaiseSystemError(errno);
        }
        data += written;
        size -= static_cast<std::size_t>(written);
    }
}

void FileHandle::Sync()
{
    if (::fsync(descriptor_) != 0) RaiseSystemError(errno);
}

void FileHandle::Close()
{
    const int descriptor = descriptor_;
    descriptor_ = -1;
    // The descriptor is released even when close reports an error.
    if (::close(descriptor) != 0 && errno != EINTR) RaiseSystemError(errno);
}

bool FileHandle::IsOpen() const
{
    return descriptor_ >= 0;
}
#endif
