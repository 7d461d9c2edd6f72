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

// Prints the folder's path inside its working tree (an empty line at the
// top), the current branch (an empty line when HEAD is detached), then the
// paths with unresolved merge conflicts, one a line.
std::string RepositoryStateCommandLine(const CommandInterpreter& interpreter,
                                       const std::string& driveLetter, const std::string& repoPath);

// Commit what is staged with the comment, if anything is, then pull and
// push branch main of origin in any case, so that commits left from an
// earlier failed push go out too.
std::string UpdateCommandLine(const CommandInterpreter& interpreter, const std::string& driveLetter,
                              const std::string& repoPath, const std::string& comment);

// Make the folder a repository, commit it all as "first commit" on main if
// anything is staged, point origin at the remote address, and push. Pressed
// again after a failed push, the same line finishes the job.
std::string NewRepositoryCommandLine(const CommandInterpreter& interpreter,
                                     const std::string& driveLetter, const std::string& repoPath,
                                     const std::string& remoteAddress);
