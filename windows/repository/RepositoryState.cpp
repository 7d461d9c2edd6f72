#include "windows/repository/RepositoryState.h"

#include <sstream>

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
