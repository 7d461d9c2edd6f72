#include "windows/repository/GitHubNames.h"

#include <string_view>

#include "framework/base/Text.h"

namespace {

// A control character anywhere in the text. Line ends among them would
// also add lines to README.md.
bool HoldsControlCharacter(const std::string& name)
{
    for (std::size_t at = 0; at < name.size();) {
        const auto [codePoint, length] = text::CodePointAt(name, at);
        if (text::IsControlCharacter(codePoint)) return true;
        at += length;
    }
    return false;
}

}  // namespace

std::string NameProblem(const std::string& name)
{
    if (name == "." || name == "..") return "cannot be \".\" or \"..\"";
    if (HoldsControlCharacter(name)) return "cannot hold a control character, such as a line break";
    // Path separators lead to other accounts; the others end the path or
    // begin a query, fragment, user or port, or escape a character.
    constexpr std::string_view refused = "/\\?#@:%";
    if (const auto found = name.find_first_of(refused); found != std::string::npos) {
        return "cannot hold \"" + name.substr(found, 1) + "\"";
    }
    return {};
}
