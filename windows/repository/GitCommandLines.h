#pragma once
// The Git command lines, composed for a command interpreter. Every text that
// comes from the user (folder, comment, names) is quoted so that it reaches
// its command as one argument, unchanged, and never acts on the interpreter
// itself. A text or line that the interpreter cannot carry raises
// InvalidArgumentException with a message for the user that names the text.
#include <string>

struct CommandInterpreter {
    std::string (*quote)(const std::string& argument);
    // Raises when the interpreter cannot take the whole line.
    void (*requireFits)(const std::string& line);
    // Raises when the interpreter cannot make the folder its current
    // folder; none for an interpreter that enters any folder that the file
    // layer reaches.
    void (*requireCanEnter)(const std::string& folder);
    // The file that swallows output, for a redirection.
    const char* nullDevice;
    // Windows paths: a drive to make current first, or a network path
    // (\\server\share\...), which cmd.exe cannot cd into.
    bool windowsPaths;

    // The interpreter that Shell runs on this platform.
    static CommandInterpreter Platform();
    static CommandInterpreter Posix();
    static CommandInterpreter Cmd();
};

// GitHub's HTTPS address of the user's repository.
std::string RemoteAddress(const std::string& userName, const std::string& repositoryName);

// Where the lines run: in the folder repoPath, whose first two characters
// are driveLetter, with the Git program at gitProgram (a full path, so that
// no git in the folder itself is ever run in its place).
struct GitLineSetting {
    CommandInterpreter interpreter;
    std::string gitProgram;
    std::string driveLetter;
    std::string repoPath;
};

// The folder that the interpreter is started in (Shell::WorkingDirectory),
// so that no Git command runs anywhere else even where the change into the
// folder fails: the chosen folder itself, but none for a network folder
// under cmd.exe, which cmd.exe cannot take as its current folder; there
// pushd alone enters it.
std::string StartFolder(const GitLineSetting& setting);

// Prints on standard output, for ReadRepositoryState: whether the folder is
// inside a working tree, its path inside it (empty at the top) and the Git
// folder, one a line; Git's status of the branch and the unmerged paths,
// each ended by a NUL character; then the lines of branch main, when it
// exists, and of the branches below it, such as main/x.
std::string RepositoryStateCommandLine(const GitLineSetting& setting);

// Prints on standard output whether the folder that holds the folder, as
// the system reaches it through links, is a Git folder or lies inside one
// ("true" or "false"); fails where Git finds no repository there, or one
// that it will not read.
std::string GitFolderCommandLine(const GitLineSetting& setting);

// Commit what is staged with the comment, if anything is, then pull and
// push branch main of origin in any case, so that commits left from an
// earlier failed push go out too.
std::string UpdateCommandLine(const GitLineSetting& setting, const std::string& comment);

// Make the folder a repository, commit it all as "first commit" on main if
// anything is staged, point origin at the remote address, for pushes too,
// and push. Pressed again after a failed push, the same line finishes the
// job.
std::string NewRepositoryCommandLine(const GitLineSetting& setting,
                                     const std::string& remoteAddress);
