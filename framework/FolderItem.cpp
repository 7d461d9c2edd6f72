#include "framework/FolderItem.h"

#include "framework/Exceptions.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QString>
#include <QUrl>

#include <filesystem>
#include <system_error>

namespace {

QString ToQString(const std::string& s)
{
    return QString::fromStdString(s);
}

// The path with / separators, without a trailing one and without . or ..
// steps, so that the name and the parent are read from its last step.
QString CleanPath(const std::string& path)
{
    return QDir::cleanPath(QDir::fromNativeSeparators(ToQString(path)));
}

// std::filesystem reports the system's own error number and text, which
// QDir does not. The path goes in as UTF-8 on every platform.
std::filesystem::path FileSystemPath(const std::string& path)
{
    return std::filesystem::path(std::u8string(path.begin(), path.end()));
}

[[noreturn]] void RaiseIOException(const std::error_code& error)
{
    throw IOException(error.message(), error.value());
}

}  // namespace

// Native is the only path mode, and the system follows links on every use.
FolderItem::FolderItem(const std::string& path, PathModes /*mode*/, bool /*followAlias*/)
    : path_(path)
{
}

std::string FolderItem::NativePath() const
{
    return path_;
}

std::string FolderItem::DisplayName() const
{
    return QFileInfo(CleanPath(path_)).fileName().toStdString();
}

std::shared_ptr<FolderItem> FolderItem::Child(const std::string& name, bool followAlias) const
{
    const QString separator = QDir::separator();
    QString path = ToQString(path_);
    if (!path.endsWith(separator)) {
        path += separator;
    }
    return std::make_shared<FolderItem>((path + ToQString(name)).toStdString(), PathModes::Native,
                                        followAlias);
}

std::shared_ptr<FolderItem> FolderItem::ChildIgnoringCase(const std::string& name) const
{
    auto exact = Child(name);
    if (exact->Exists()) {
        return exact;
    }
    const QString wanted = ToQString(name);
    const QStringList entries =
        QDir(ToQString(path_))
            .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QString& entry : entries) {
        if (entry.compare(wanted, Qt::CaseInsensitive) == 0) {
            return Child(entry.toStdString());
        }
    }
    return exact;
}

std::shared_ptr<FolderItem> FolderItem::Parent() const
{
    const QString path = CleanPath(path_);
    const QString parent = QFileInfo(path).path();
    if (parent == path) {
        return nullptr;
    }
    return std::make_shared<FolderItem>(QDir::toNativeSeparators(parent).toStdString());
}

bool FolderItem::Exists() const
{
    return QFileInfo::exists(ToQString(path_));
}

bool FolderItem::IsFolder() const
{
    return QFileInfo(ToQString(path_)).isDir();
}

void FolderItem::CreateFolder() const
{
    std::error_code error;
    std::filesystem::create_directory(FileSystemPath(path_), error);
    if (error) {
        RaiseIOException(error);
    }
}

void FolderItem::Remove() const
{
    std::error_code error;
    if (!std::filesystem::remove(FileSystemPath(path_), error) && !error) {
        error = std::make_error_code(std::errc::no_such_file_or_directory);
    }
    if (error) {
        RaiseIOException(error);
    }
}

void FolderItem::Open(bool /*activate*/) const
{
    if (!Exists()) {
        RaiseIOException(std::make_error_code(std::errc::no_such_file_or_directory));
    }
    if (!QDesktopServices::openUrl(QUrl::fromLocalFile(ToQString(path_)))) {
        throw IOException("No application could open " + path_ + ".");
    }
}
