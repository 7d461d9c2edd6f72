#include "windows/repository/RepositoryState.h"

#include <sstream>

#include "framework/FolderItem.h"
#include "framework/Text.h"

RepositoryState ReadRepositoryState(const std::string& output)
{
    RepositoryState state;
    std::istringstream lines(output);
    std::string line;
    int number = 0;
    while (std::getline(lines, line)) {
        // Git for Windows may end its lines with CR LF.
        if (line.ends_with('\r')) line.pop_back();
        ++number;
        if (number == 1) {
            // The folder's path inside the working tree: empty at its top.
            state.atTop = line.empty();
        } else if (number == 2) {
            state.branch = line;
        } else if (!line.empty()) {
            state.unmergedPaths.push_back(line);
        }
    }
    return state;
}

bool HoldsGitEntry(const std::string& folder)
{
    return FolderItem(folder, FolderItem::PathModes::Native, true).Child(".git", true)->Exists();
}

std::string UnresolvedConflicts(const RepositoryState& state, const std::string& again)
{
    if (state.unmergedPaths.empty()) return {};
    std::string message =
        "Please resolve the merge conflicts in these files first, then " + again + ":";
    for (const std::string& path : state.unmergedPaths) message += text::EndOfLine() + path;
    return message;
}
