#pragma once
// A text file open for writing. Texts are written as UTF-8 bytes, unchanged.
#include <memory>
#include <string>

class FolderItem;

class TextOutputStream {
public:
    enum class CreateMode {
        // A new file; fails when anything of that name exists, a link too. A
        // failed Write or Close removes the file again.
        Exclusive,
        // Written beside the file and renamed over it on Close, so a failure
        // leaves the old file whole. A link of the file's name is replaced
        // itself, never written through.
        AtomicReplace,
    };
    // A file taken without following links (FolderItem's followAlias false)
    // is never written through a link: when it or a folder on its way from
    // the last followed folder is a link, Create raises an IOException that
    // says so, and a link put there later is not followed either.
    // Otherwise Create raises IOException with the system's error text when
    // the file cannot be created; so does each call below on a write error.
    static std::shared_ptr<TextOutputStream> Create(const FolderItem& file, CreateMode mode);
    ~TextOutputStream();
    TextOutputStream(const TextOutputStream&) = delete;
    TextOutputStream& operator=(const TextOutputStream&) = delete;

    void Write(const std::string& text);
    // The text, then the platform's line end.
    void WriteLine(const std::string& text);
    void Close();

private:
    struct Impl;
    explicit TextOutputStream(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> impl_;
};
