#include "windows/repository/GitHubNames.h"

#include <string_view>

namespace {

// A C0 or C1 control character, or DEL, anywhere in the UTF-8 text. Line
// ends among them would also add lines to README.md.
bool HoldsControlCharacter(const std::string& name)
{
    for (std::size_t i = 0; i < name.size(); ++i) {
        const auto byte = static_cast<unsigned char>(name[i]);
        if (byte < 0x20 || byte == 0x7F) return true;
        // U+0080 to U+009F are C2 80 to C2 9F.
        if (byte == 0xC2 && i + 1 < name.size()) {
            const auto next = static_cast<unsigned char>(name[i + 1]);
            if (next >= 0x80 && next <= 0x9F) return true;
        }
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
