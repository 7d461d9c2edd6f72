#include "framework/files/TextOutputStream.h"

#include "framework/base/Exceptions.h"
#include "framework/base/Text.h"
#include "framework/files/FolderItem.h"
#include "framework/files/private/FolderHandle.h"

#include <cerrno>
#include <cstring>
#include <random>

struct TextOutputStream::Impl {
    FolderHandle folder;
    CreateMode mode;
    // The file's name in folder.
    std::string name;
    // The name the text goes to: the file's own, or for AtomicReplace a
    // temporary file beside it, renamed over the file on Close.
    std::string writtenName;
    FileHandle file;

    // The stream removes the file it made when it cannot finish it: a
    // failure leaves the folder as it was.
    void Discard()
    {
        if (file.IsOpen()) folder.RemoveCreated(file, writtenName);
    }
};

namespace {

// A hidden name beside name that no file has, in all likelihood.
std::string TemporaryName(const std::string& name)
{
    static std::mt19937_64 generator{std::random_device{}()};
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string suffix(16, '0');
    for (auto value = generator(); char& digit : suffix) {
        digit = kDigits[value & 0xF];
        value >>= 4;
    }
    return "." + name + "." + suffix + ".tmp";
}

}  // namespace

std::shared_ptr<TextOutputStream> TextOutputStream::Create(const FolderItem& file, CreateMode mode)
{
    FolderHandle folder = file.OpenParent();
    const std::string name = file.Name();
    std::string writtenName = name;
    if (mode == CreateMode::AtomicReplace) {
        // Refused before anything is written: nothing would replace them.
        if (folder.TypeOf(name) == FolderEntry::Folder) {
            throw IOException(std::strerror(EISDIR), EISDIR);
        }
        if (folder.TypeOf(name) == FolderEntry::Link && !file.Followed()) {
            FolderHandle::RaiseLinkRefused(name);
        }
        writtenName = TemporaryName(name);
    }
    FileHandle handle = folder.MakeFile(writtenName);
    return std::shared_ptr<TextOutputStream>(new TextOutputStream(std::make_unique<Impl>(
        Impl{std::move(folder), mode, name, std::move(writtenName), std::move(handle)})));
}

TextOutputStream::TextOutputStream(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}

TextOutputStream::~TextOutputStream()
{
    // Dropped without Close: a new file keeps what was written, a replacement
    // is abandoned and the old file stays.
    if (impl_->mode == CreateMode::AtomicReplace) impl_->Discard();
}

void TextOutputStream::Write(const std::string& text)
{
    if (!impl_->file.IsOpen()) {
        throw IOException("The file is already closed.");
    }
    try {
        impl_->file.Write(text.data(), text.size());
    } catch (const IOException&) {
        impl_->Discard();
        throw;
    }
}

void TextOutputStream::WriteLine(const std::string& text)
{
    Write(text + text::EndOfLine());
}

void TextOutputStream::Close()
{
    Impl& impl = *impl_;
    if (!impl.file.IsOpen()) {
        return;
    }
    try {
        // The file is on the disk before it counts as written, so a late
        // write error still finds it and can remove it.
        impl.file.Sync();
        if (impl.mode == CreateMode::AtomicReplace) {
            impl.folder.RenameCreated(impl.file, impl.writtenName, impl.name);
        }
    } catch (const IOException&) {
        impl.Discard();
        throw;
    }
    impl.file.Close();
}
