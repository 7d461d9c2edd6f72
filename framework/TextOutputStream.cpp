#include "framework/TextOutputStream.h"

#include "framework/Exceptions.h"
#include "framework/FolderItem.h"
#include "framework/Text.h"

#include <cerrno>
#include <cstring>

#include <QFile>
#include <QSaveFile>
#include <QString>

struct TextOutputStream::Impl {
    // A QFile, or a QSaveFile for AtomicReplace: its destructor discards the
    // temporary file unless Close has renamed it over the target.
    std::unique_ptr<QFileDevice> file;
};

namespace {

[[noreturn]] void RaiseIOException(const QFileDevice& file, int systemError = 0)
{
    // Qt says "Unknown error" for a short write; the system's text says why.
    if (systemError != 0) {
        throw IOException(std::strerror(systemError), systemError);
    }
    throw IOException(file.errorString().toStdString());
}

}  // namespace

std::shared_ptr<TextOutputStream> TextOutputStream::Create(const FolderItem& file, CreateMode mode)
{
    const QString path = QString::fromStdString(file.NativePath());
    auto impl = std::make_unique<Impl>();
    QIODevice::OpenMode openMode = QIODevice::WriteOnly;
    switch (mode) {
        case CreateMode::Truncate:
            impl->file = std::make_unique<QFile>(path);
            openMode |= QIODevice::Truncate;
            break;
        case CreateMode::Exclusive:
            impl->file = std::make_unique<QFile>(path);
            openMode |= QIODevice::NewOnly;
            break;
        case CreateMode::AtomicReplace:
            impl->file = std::make_unique<QSaveFile>(path);
            break;
    }
    if (!impl->file->open(openMode)) {
        RaiseIOException(*impl->file);
    }
    return std::shared_ptr<TextOutputStream>(new TextOutputStream(std::move(impl)));
}

TextOutputStream::TextOutputStream(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}

TextOutputStream::~TextOutputStream() = default;

void TextOutputStream::Write(const std::string& text)
{
    QFileDevice& file = *impl_->file;
    if (!file.isOpen()) {
        throw IOException("The file is already closed.");
    }
    if (file.write(text.data(), static_cast<qint64>(text.size())) !=
        static_cast<qint64>(text.size())) {
        RaiseIOException(file);
    }
}

void TextOutputStream::WriteLine(const std::string& text)
{
    Write(text + text::EndOfLine());
}

void TextOutputStream::Close()
{
    QFileDevice& file = *impl_->file;
    if (!file.isOpen()) {
        return;
    }
    if (auto* saveFile = qobject_cast<QSaveFile*>(&file)) {
        // commit() does not check its last write: a text refused by the disk
        // would be renamed over the old file cut off.
        errno = 0;
        if (!saveFile->flush()) {
            RaiseIOException(file, errno);
        }
        if (!saveFile->commit()) {
            RaiseIOException(file);
        }
        return;
    }
    // close() keeps the error of its last flush of buffered text.
    errno = 0;
    file.close();
    if (file.error() != QFileDevice::NoError) {
        RaiseIOException(file, errno);
    }
}
