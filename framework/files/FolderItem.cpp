/*
 * Names a file or folder by its path and acts on it through the folder that holds it. An item
 * taken without following links keeps the last followed folder in unfollowedBase_ and the names
 * below it in unfollowedSteps_. OpenParent then opens a FolderHandle on that base and walks every
 * step but the last, which is the item's Name. A followed item, with no steps, opens its parent
 * path directly. Exists, IsAlias, CreateFolder and Remove all ask that handle about Name, so none
 * of them follows the item itself when it is a link.
 */
#include "framework/files/FolderItem.h"

#include "framework/base/Exceptions.h"
#include "framework/files/private/FolderHandle.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QString>
#include <QUrl>

#include <cerrno>
#include <cstring>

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

}  // namespace

// Native is the only path mode.
FolderItem::FolderItem(const std::string& path, PathModes /*mode*/, bool followAlias) : path_(path)
{
    // Example: "/a/b" gives base "/a" and steps {"b"}; a root item has no parent and uses its own
    // path as base.
    if (!followAlias) {
        const auto parent = Parent();
        unfollowedBase_ = parent ? parent->path_ : path_;
        unfollowedSteps_ = {DisplayName()};
    }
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
    auto child = std::make_shared<FolderItem>((path + ToQString(name)).toStdString());
    // A followed parent starts a fresh chain at its own path; an unfollowed one extends its chain
    // and ignores followAlias. Example: followed "/a" then Child("c", false) then Child("d") gives
    // base "/a" and steps {"c", "d"}.
    if (!followAlias || !Followed()) {
        child->unfollowedBase_ = Followed() ? path_ : unfollowedBase_;
        child->unfollowedSteps_ = unfollowedSteps_;
        child->unfollowedSteps_.push_back(name);
    }
    return child;
}

std::shared_ptr<FolderItem> FolderItem::ChildIgnoringCase(const std::string& name,
                                                          bool followAlias) const
{
    auto exact = Child(name, followAlias);
    if (exact->Exists()) {
        return exact;
    }
    // The listing includes hidden and system entries; the first case-insensitive match in listing
    // order wins, and an unreadable folder lists nothing, so exact is returned.
    const QString wanted = ToQString(name);
    const QStringList entries =
        QDir(ToQString(path_))
            .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QString& entry : entries) {
        if (entry.compare(wanted, Qt::CaseInsensitive) == 0) {
            return Child(entry.toStdString(), followAlias);
        }
    }
    return exact;
}

std::shared_ptr<FolderItem> FolderItem::Parent() const
{
    const QString path = CleanPath(path_);
    const QString parent = QFileInfo(path).path();
    // QFileInfo gives a root back as its own parent, which ends the climb.
    if (parent == path) {
        return nullptr;
    }
    return std::make_shared<FolderItem>(QDir::toNativeSeparators(parent).toStdString());
}

bool FolderItem::Exists() const
{
    // QFileInfo::exists follows links, so a followed link whose target is missing reads as
    // missing.
    return Followed() ? QFileInfo::exists(ToQString(path_)) : OwnType() != FolderEntry::Missing;
}

bool FolderItem::IsAlias() const
{
    return OwnType() == FolderEntry::Link;
}

void FolderItem::CreateFolder() const
{
    OpenParent().CreateFolder(Name());
}

void FolderItem::Remove() const
{
    OpenParent().Remove(Name());
}

void FolderItem::Open(bool /*activate*/) const
{
    if (!Exists()) {
        throw IOException(std::strerror(ENOENT), ENOENT);
    }
    if (!QDesktopServices::openUrl(QUrl::fromLocalFile(ToQString(path_)))) {
        throw IOException("No application could open " + path_ + ".");
    }
}

FolderHandle FolderItem::OpenParent() const
{
    if (!Followed()) {
        // The last step is the item's own name, which the handle's calls take.
        return FolderHandle(unfollowedBase_,
                            {unfollowedSteps_.begin(), unfollowedSteps_.end() - 1});
    }
    const auto parent = Parent();
    return FolderHandle(parent ? parent->path_ : path_, {});
}

std::string FolderItem::Name() const
{
    // A followed item's name comes from the cleaned path, so a trailing separator does not leave
    // it empty.
    return Followed() ? DisplayName() : unfollowedSteps_.back();
}

FolderEntry FolderItem::OwnType() const
{
    try {
        return OpenParent().TypeOf(Name());
    } catch (const IOException&) {
        // A folder on the way that is missing, or is a link.
        return FolderEntry::Missing;
    }
}
