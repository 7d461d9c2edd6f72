#pragma once
// The two Git command lines, composed for a command interpreter. Every text
// that comes from the user (folder, comment, names) is quoted so that it
// reaches its command as one argument, unchanged, and never acts on the
// interpreter itself.
#include <string>

struct CommandInterpreter {
    std::string (*quote)(const std::string& argument);
    // Whether paths begin with a drive that must be made current first.
    bool hasDrives;

    // The interpreter that Shell runs on this platform.
    static CommandInterpreter Platform();
    static CommandInterpreter Posix();
    static CommandInterpreter Cmd();
};

// GitHub's HTTPS address of the user's repository.
std::string RemoteAddress(const std::string& userName, const std::string& repositoryName);

// Commit every change with the comment, pull and push branch main of origin.
std::string UpdateCommandLine(const CommandInterpreter& interpreter, const std::string& driveLetter,
                              const std::string& repoPath, const std::string& comment);

// Make the folder a repository, commit it all as "first commit" on main, and
// push it to the remote address as origin.
std::string NewRepositoryCommandLine(const CommandInterpreter& interpreter,
                                     const std::string& driveLetter, const std::string& repoPath,
                                     const std::string& remoteAddress);
