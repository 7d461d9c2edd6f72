#pragma once
// A folder held open by the system, so that names inside it are looked up,
// made and removed in that very folder even when the path that led there
// changes meanwhile; and a file made in it. Below the folder's path, no link
// is followed unless a caller asks for it: a symbolic link, or on Windows a
// junction or any other reparse point, is refused with an IOException that
// says so.
#include "framework/base/private/FrameworkOnly.h"

#include <cstddef>
#include <string>
#include <vector>

class FileHandle;

// What a name in a folder is, the link itself when it is one.
enum class FolderEntry { Missing, File, Folder, Link };

class FolderHandle {
public:
    // The folder at path, which may be reached through links, then each of
    // steps inside it in turn, none of which may be a link.
    FolderHandle(const std::string& path, const std::vector<std::string>& steps);
    ~FolderHandle();
    FolderHandle(FolderHandle&& other) noexcept;
    FolderHandle& operator=(FolderHandle&&) = delete;
    FolderHandle(const FolderHandle&) = delete;
    FolderHandle& operator=(const FolderHandle&) = delete;

    // What name is, not following a link; Missing also when it cannot be told.
    FolderEntry TypeOf(const std::string& name) const;
    void CreateFolder(const std::string& name) const;
    // Removes a file, an empty folder or a link itself, never what a link
    // leads to.
    void Remove(const std::string& name) const;
    // A new file; fails when anything of that name exists, a link too.
    FileHandle MakeFile(const std::string& name) const;
    // Puts the file that file made, named from, in the place of to; a file
    // or a link named to is replaced itself, never written through.
    void RenameCreated(FileHandle& file, const std::string& from, const std::string& to) const;
    // Removes name when it still is the file that file made, never a file or
    // link put in its place meanwhile, and closes file. Raises nothing: it
    // clears up after a failure that is being reported.
    void RemoveCreated(FileHandle& file, const std::string& name) const;

    // The IOException of an item that is a link.
    [[noreturn]] static void RaiseLinkRefused(const std::string& name);

private:
    // Raises the system's error, or the link refusal when name is a link.
    [[noreturn]] void Raise(int systemError, const std::string& name) const;

#ifdef _WIN32
    std::wstring path_;
    // The folders on the way, held open without sharing their deletion, so
    // that none of them can be renamed or replaced by a link meanwhile.
    std::vector<void*> held_;
#else
    int descriptor_ = -1;
#endif
};

// A file open for writing, made by FolderHandle::MakeFile.
class FileHandle {
public:
    ~FileHandle();
    FileHandle(FileHandle&& other) noexcept;
    FileHandle& operator=(FileHandle&&) = delete;
    FileHandle(const FileHandle&) = delete;
    FileHandle& operator=(const FileHandle&) = delete;

    // All of the bytes, or an IOException with the system's reason.
    void Write(const char* data, std::size_t size);
    // Puts what was written on the disk.
    void Sync();
    // Raises the system's report of a write that failed late.
    void Close();
    bool IsOpen() const;

private:
    friend class FolderHandle;
#ifdef _WIN32
    explicit FileHandle(void* handle) : handle_(handle) {}
    void* handle_;
#else
    explicit FileHandle(int descriptor) : descriptor_(descriptor) {}
    int descriptor_;
#endif
};
