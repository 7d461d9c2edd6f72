#pragma once
// The platform's dialog for choosing a folder.
#include <memory>
#include <string>

class FolderItem;

class SelectFolderDialog {
public:
    std::string Title;
    // Returns the chosen folder, or nullptr when the user cancelled.
    std::shared_ptr<FolderItem> ShowModal();
};
