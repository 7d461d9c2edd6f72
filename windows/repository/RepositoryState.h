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
