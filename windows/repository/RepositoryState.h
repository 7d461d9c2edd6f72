#pragma once
// What an operation learns of the chosen folder's repository before it
// writes or stages anything: the output of RepositoryStateCommandLine, read,
// and the reasons to leave the repository as it is.
#include <optional>
#include <string>
#include <vector>

class Shell;
struct GitLineSetting;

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
    // The branches below main, such as main/feature, which Git keeps beside
    // no branch main.
    std::vector<std::string> branchesBelowMain;
    // The paths with unresolved merge conflicts, as Git prints them.
    std::vector<std::string> unmergedPaths;
};

// Reads what the state line printed on standard output, which no warning of
// Git's ever joins.
RepositoryState ReadRepositoryState(const std::string& output);

// Whether the folder holds a .git entry of its own; a .git file, as in
// worktrees and submodules, counts as well.
bool HoldsGitEntry(const std::string& folder);

// The message that refuses a folder that is a repository's Git folder, as a
// bare repository or a .git folder is, or lies anywhere inside one; the empty
// text when it does not; nothing when the program began to quit meanwhile.
// Such a folder holds none of the project's files: a repository made in it
// would publish Git's own files, its settings among them, files written
// there would damage the repository, and Git would take a repository made
// in the Git folder itself for the Git folder's from then on.
// gitFolderLine is GitFolderCommandLine's, run on the shell in the
// setting's folder.
std::optional<std::string> GitFolderRefusal(Shell& shell, const GitLineSetting& setting,
                                            const std::string& gitFolderLine);

// Why neither operation may stage anything in the folder's repository, then
// do what again says ("update again"); the empty text when it may:
// - notAtTop, when Git would work on another folder than the chosen one;
// - an operation under way (a rebase, cherry-pick, revert, am or bisect),
//   named, into which staging and committing would mix the user's work;
// - the files with unresolved merge conflicts, named, which "git add ."
//   would mark resolved, publishing their conflict markers.
std::string RepositoryRefusal(const RepositoryState& state, const std::string& folder,
                              const std::string& notAtTop, const std::string& again);
