#include "windows/repository/RepositoryState.h"

#include "framework/base/Text.h"
#include "framework/files/FolderItem.h"
#include "framework/process/Shell.h"
#include "windows/repository/GitCommandRunner.h"

#include <memory>
#include <string_view>

namespace {

// The next line of text, taken from it, without its line end (Git for
// Windows may end its lines with CR LF).
std::string TakeLine(std::string_view& text)
{
    const std::size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    if (line.ends_with('\r')) line.remove_suffix(1);
    return std::string(line);
}

// One NUL-ended record of Git's status: "# branch.head <name>" names the
// branch ("(detached)" when there is none), "u <9 fields> <path>" is a path
// with unresolved conflicts.
void ReadStatusRecord(std::string_view record, RepositoryState& state)
{
    constexpr std::string_view kBranch = "# branch.head ";
    if (record.starts_with(kBranch)) {
        record.remove_prefix(kBranch.size());
        state.branch = record == "(detached)" ? std::string() : std::string(record);
    } else if (record.starts_with("u ")) {
        std::size_t at = 0;
        for (int field = 0; field < 10 && at != std::string_view::npos; ++field) {
            at = record.find(' ', at + 1);
        }
        if (at != std::string_view::npos) state.unmergedPaths.emplace_back(record.substr(at + 1));
    }
}

struct UnderWay {
    // The entry in the Git folder, and one inside it when it is a folder.
    const char* entry;
    const char* inside;
    const char* what;
};

// The entries that Git keeps in its folder while an operation waits for the
// user, first match first: an am applies its patches in rebase-apply too.
constexpr UnderWay kUnderWay[] = {
    {"rebase-apply", "applying", "an am (patches being applied)"},
    {"rebase-apply", nullptr, "a rebase"},
    {"rebase-merge", nullptr, "a rebase"},
    {"CHERRY_PICK_HEAD", nullptr, "a cherry-pick"},
    {"REVERT_HEAD", nullptr, "a revert"},
    {"BISECT_START", nullptr, "a bisect"},
};

}  // namespace

RepositoryState ReadRepositoryState(const std::string& output)
{
    RepositoryState state;
    std::string_view rest = output;
    const bool insideWorkTree = TakeLine(rest) == "true";
    const std::string prefix = TakeLine(rest);
    state.atTop = insideWorkTree && prefix.empty();
    state.gitFolder = TakeLine(rest);
    // Each status record ends with a NUL; what follows the last are the
    // lines of the refs that refs/heads/main matches: main itself when it
    // exists, or branches below it, such as main/feature, when it does not.
    const std::size_t statusEnd = rest.rfind('\0');
    std::string_view status = rest.substr(0, statusEnd == std::string_view::npos ? 0 : statusEnd);
    std::string_view refLines =
        statusEnd == std::string_view::npos ? rest : rest.substr(statusEnd + 1);
    while (!refLines.empty()) {
        // "<object> <type>\t<ref>"
        const std::string line = TakeLine(refLines);
        const std::string_view ref = std::string_view(line).substr(line.find('\t') + 1);
        constexpr std::string_view kHeads = "refs/heads/";
        if (ref == "refs/heads/main") {
            state.mainExists = true;
        } else if (ref.starts_with("refs/heads/main/")) {
            state.branchesBelowMain.emplace_back(ref.substr(kHeads.size()));
        }
    }
    const auto takeRecord = [&status] {
        const std::size_t end = status.find('\0');
        const std::string_view record = status.substr(0, end);
        status.remove_prefix(end == std::string_view::npos ? status.size() : end + 1);
        return record;
    };
    while (!status.empty()) {
        const std::string_view record = takeRecord();
        ReadStatusRecord(record, state);
        // A renamed or copied path's record is followed by one of the path it
        // came from, which may read like any record.
        if (record.starts_with("2 ")) takeRecord();
    }
    return state;
}

bool HoldsGitEntry(const std::string& folder)
{
    return FolderItem(folder, FolderItem::PathModes::Native, true).Child(".git", true)->Exists();
}

namespace {

// HEAD, objects and refs together make Git take a folder for a Git folder.
bool IsGitFolder(const FolderItem& folder)
{
    for (const char* name : {"HEAD", "objects", "refs"}) {
        if (!folder.Child(name, true)->Exists()) return false;
    }
    return true;
}

constexpr char kInGitFolder[] =
    "The chosen folder is the Git folder of a repository (a bare repository, or a .git folder), "
    "or a folder inside one, which holds Git's own files and none of the project's. Please "
    "choose the folder of the project's files, the one that holds the .git folder.";

}  // namespace

std::optional<std::string> GitFolderRefusal(Shell& shell, const GitLineSetting& setting,
                                            const std::string& gitFolderLine)
{
    const std::string& folder = setting.repoPath;
    // Every folder on the way up counts, whatever Git finds from the folder:
    // a .git of the folder's own hides the Git folder around it from Git,
    // and so does a repository that Git will not read, such as another
    // user's.
    for (auto item = std::make_shared<const FolderItem>(folder); item; item = item->Parent()) {
        if (IsGitFolder(*item)) return kInGitFolder;
    }
    // Git reaches the folder through any link on its path, and so finds a Git
    // folder that the path alone does not show: it is asked from the folder
    // that truly holds the chosen one, where a .git of the folder's own does
    // not hide the Git folder around it.
    const auto answer = RunCommandLine(shell, setting, gitFolderLine, Shell::OutputModes::Separate);
    if (!answer) return std::nullopt;
    std::string_view output = answer->output;
    return answer->exitCode == 0 && TakeLine(output) == "true" ? kInGitFolder : std::string();
}

namespace {

std::string OperationUnderWay(const RepositoryState& state, const std::string& folder,
                              const std::string& again)
{
    // Taken from the folder, not as printed: on Windows, Git sees a network
    // folder through a drive that is gone once the line has ended.
    const FolderItem gitFolder = state.gitFolder == ".git"
                                     ? *FolderItem(folder).Child(".git", false)
                                     : FolderItem(state.gitFolder);
    for (const auto& [entry, inside, what] : kUnderWay) {
        auto item = gitFolder.Child(entry, false);
        if (inside != nullptr) item = item->Child(inside, false);
        if (item->Exists()) {
            return "The repository is in the middle of " + std::string(what) +
                   ". Please finish it or abort it first, then " + again + ".";
        }
    }
    return {};
}

std::string UnresolvedConflicts(const RepositoryState& state, const std::string& again)
{
    if (state.unmergedPaths.empty()) return {};
    std::string message =
        "Please resolve the merge conflicts in these files first, then " + again + ":";
    for (const std::string& path : state.unmergedPaths) message += text::EndOfLine() + path;
    return message;
}

}  // namespace

std::string RepositoryRefusal(const RepositoryState& state, const std::string& folder,
                              const std::string& notAtTop, const std::string& again)
{
    if (!state.atTop) return notAtTop;
    if (std::string underWay = OperationUnderWay(state, folder, again); !underWay.empty())
        return underWay;
    return UnresolvedConflicts(state, again);
}
