#pragma once
// What an operation learns of the chosen folder's repository before it
// writes or stages anything: the output of RepositoryStateCommandLine, read,
// and the reasons to leave the repository as it is.
#include <string>
#include <vector>

struct RepositoryState {
    // Whether Git works on the folder itself: the folder is the top of the
    // working tree, and not a folder inside one, outside the one that the
    // repository's settings name, or in no working tree at all. Git judges
    // it as the platform compares paths, with links resolved.
    bool atTop = false;
    // The repository's Git folder as Git prints it: ".git" for the folder's
    // own, otherwise a full path.
    std::string gitFolder;
    // The branch that a commit would go to; empty when HEAD is detached.
    std::string branch;
    bool mainExists = false;
    // The paths with unresolved merge conflicts, as Git prints them.
    std::vector<std::string> unmergedPaths;
};

// Reads what the state line printed on standard output, which no warning of
// Git's ever joins.
RepositoryState ReadRepositoryState(const std::string& output);

// Whether the folder holds a .git entry of its own; a .git file, as in
// worktrees and submodules, counts as well.
bool HoldsGitEntry(const std::string& folder);

// The message that refuses a folder that is a repository's Git folder
// itself, as a bare repository or a .git folder is; the empty text when it
// is not. Such a folder holds none of the project's files: a repository made
// in it would publish Git's own files, its settings among them, and Git
// would take that repository for the Git folder's from then on.
std::string GitFolderRefusal(const std::string& folder);

// Why neither operation may stage anything in the folder's repository, then
// do what again says ("update again"); the empty text when it may:
// - notAtTop, when Git would work on another folder than the chosen one;
// - an operation under way (a rebase, cherry-pick, revert, am or bisect),
//   named, into which staging and committing would mix the user's work;
// - the files with unresolved merge conflicts, named, which "git add ."
//   would mark resolved, publishing their conflict markers.
std::string RepositoryRefusal(const RepositoryState& state, const std::string& folder,
                              const std::string& notAtTop, const std::string& again);
