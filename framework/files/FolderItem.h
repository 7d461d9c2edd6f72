#pragma once
// A file or folder named by its native path; it need not exist.
#include <memory>
#include <string>
#include <vector>

class FolderHandle;
enum class FolderEntry;

class FolderItem {
public:
    enum class PathModes { Native = 3 };

    // With followAlias false the item is never reached through a link: when
    // it is a link, the item is the link itself, and nothing is written
    // through it.
    explicit FolderItem(const std::string& path, PathModes mode = PathModes::Native,
                        bool followAlias = true);

    std::string NativePath() const;
    // The file's name as the platform shows it to the user.
    std::string DisplayName() const;

    // The item of that name inside this folder, whether it exists or not.
    // The child of an item that is not followed is not followed either: no
    // link on the way from the last followed folder is ever followed.
    std::shared_ptr<FolderItem> Child(const std::string& name, bool followAlias = true) const;
    // An existing item inside this folder whose name equals name when letter
    // case is ignored (an exact match first); Child(name) when there is none.
    // Gives a case-sensitive file system the lookup of a case-insensitive one.
    std::shared_ptr<FolderItem> ChildIgnoringCase(const std::string& name,
                                                  bool followAlias = true) const;
    // The folder that holds this item, or nullptr at the root.
    std::shared_ptr<FolderItem> Parent() const;

    // A link that is not followed exists, whatever it leads to; an item past
    // such a link does not exist.
    bool Exists() const;
    // Whether the item itself is a symbolic link (on Windows, also a junction
    // or another reparse point).
    bool IsAlias() const;

    // Each raises IOException with the system's error text when it fails.
    void CreateFolder() const;
    void Remove() const;
    // Opens the item with the system's default application.
    void Open(bool activate = true) const;

private:
    friend class TextOutputStream;
    // The folder that holds the item, held open, and the item's name in it.
    FolderHandle OpenParent() const;
    std::string Name() const;
    // What the item itself is, found without following it; Missing when the
    // way to it is not there or passes through a link that is not followed.
    FolderEntry OwnType() const;
    bool Followed() const { return unfollowedSteps_.empty(); }

    std::string path_;
    // The last steps of path_ that are never followed: the names from the
    // last followed folder, unfollowedBase_, down to the item.
    std::string unfollowedBase_;
    std::vector<std::string> unfollowedSteps_;
};
