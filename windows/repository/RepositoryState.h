#pragma once
// What Update learns of the chosen folder's repository before it stages
// anything: the output of RepositoryStateCommandLine, read.
#include <string>
#include <vector>

struct RepositoryState {
    // Whether the folder is the top of its working tree, and not a folder
    // inside some other repository.
    bool atTop = false;
    // The branch that a commit would go to; empty when HEAD is detached.
    std::string branch;
    // The paths with unresolved merge conflicts, as Git prints them.
    std::vector<std::string> unmergedPaths;
};

RepositoryState ReadRepositoryState(const std::string& output);

// Whether the folder holds a .git entry of its own; a .git file, as in
// worktrees and submodules, counts as well.
bool HoldsGitEntry(const std::string& folder);

// The message that names the files with unresolved merge conflicts and asks
// to resolve them, then to do what again says ("update again"); the empty
// text when there are none. "git add ." would mark those files resolved and
// publish their conflict markers.
std::string UnresolvedConflicts(const RepositoryState& state, const std::string& again);
