#pragma once
// A text file open for writing. Texts are written as UTF-8 bytes, unchanged.
#include <memory>
#include <string>

class FolderItem;

class TextOutputStream {
public:
    enum class CreateMode {
        // A new empty file, replacing what was there.
        Truncate,
        // A new file; fails when anything of that name exists.
        Exclusive,
        // Written beside the file and renamed over it on Close, so a failure
        // leaves the old file whole.
        AtomicReplace,
    };

    // Raises IOException with the system's error text when the file cannot be
    // created.
    static std::shared_ptr<TextOutputStream> Create(const FolderItem& file,
                                                    CreateMode mode = CreateMode::Truncate);
    ~TextOutputStream();
    TextOutputStream(const TextOutputStream&) = delete;
    TextOutputStream& operator=(const TextOutputStream&) = delete;

    // Each raises IOException on a write error.
    void Write(const std::string& text);
    // The text, then the platform's line end.
    void WriteLine(const std::string& text);
    void Close();

private:
    struct Impl;
    explicit TextOutputStream(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> impl_;
};
