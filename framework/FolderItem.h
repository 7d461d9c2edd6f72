#pragma once
// A file or folder named by its native path; it need not exist.
#include <memory>
#include <string>

class FolderItem {
public:
    enum class PathModes { Native = 3 };

    explicit FolderItem(const std::string& path, PathModes mode = PathModes::Native,
                        bool followAlias = true);

    std::string NativePath() const;
    // The file's name as the platform shows it to the user.
    std::string DisplayName() const;

    // The item of that name inside this folder, whether it exists or not.
    std::shared_ptr<FolderItem> Child(const std::string& name, bool followAlias = true) const;
    // An existing item inside this folder whose name equals name when letter
    // case is ignored (an exact match first); Child(name) when there is none.
    // Gives a case-sensitive file system the lookup of a case-insensitive one.
    std::shared_ptr<FolderItem> ChildIgnoringCase(const std::string& name) const;
    // The folder that holds this item, or nullptr at the root.
    std::shared_ptr<FolderItem> Parent() const;

    bool Exists() const;
    bool IsFolder() const;

    // Each raises IOException with the system's error text when it fails.
    void CreateFolder() const;
    void Remove() const;
    // Opens the item with the system's default application.
    void Open(bool activate = true) const;

private:
    std::string path_;
};
