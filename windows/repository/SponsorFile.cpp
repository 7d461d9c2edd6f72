// The sponsor file, .GitHub/FUNDING.yml, written into the chosen folder
// before Git runs so that "git add ." takes it in.
#include "windows/repository/SponsorFile.h"

#include "framework/base/Text.h"
#include "framework/files/FolderItem.h"
#include "framework/files/TextOutputStream.h"
#include "framework/ui/DesktopCheckBox.h"
#include "framework/ui/DesktopTextField.h"
#include "framework/ui/MessageBox.h"
#include "windows/repository/winGitHub.h"

namespace {

std::string Hex(char32_t value, int digits)
{
    static constexpr char kDigits[] = "0123456789ABCDEF";
    std::string hex(static_cast<std::size_t>(digits), '0');
    for (int i = digits - 1; i >= 0; --i, value >>= 4)
        hex[static_cast<std::size_t>(i)] = kDigits[value & 0xF];
    return hex;
}

// The escape sequence of a YAML double-quoted text for a character that a
// YAML reader would otherwise fold (line ends), refuse (control characters,
// the byte order mark, non-characters) or take as the text's end; the empty
// text for a character that stands as it is.
std::string YamlEscape(char32_t c)
{
    switch (c) {
        case '\\':
            return "\\\\";
        case '"':
            return "\\\"";
        case 0:
            return "\\0";
        case '\t':
            return "\\t";
        case '\n':
            return "\\n";
        case '\r':
            return "\\r";
        case 0x85:
            return "\\N";
        case 0x2028:
            return "\\L";
        case 0x2029:
            return "\\P";
        default:
            break;
    }
    if (text::IsControlCharacter(c)) return "\\x" + Hex(c, 2);
    if (c == 0xFEFF || c == 0xFFFE || c == 0xFFFF) return "\\u" + Hex(c, 4);
    return {};
}

}  // namespace

std::string ravelock::FundingFileContent(const std::string& sponsorLink)
{
    std::string escaped;
    for (std::size_t at = 0; at < sponsorLink.size();) {
        const auto [codePoint, length] = text::CodePointAt(sponsorLink, at);
        const std::string escape = YamlEscape(codePoint);
        escaped += escape.empty() ? sponsorLink.substr(at, length) : escape;
        at += length;
    }
    return "custom: [\"" + escaped + "\"]";
}

std::optional<std::string> ravelock::winGitHub::SponsorLink()
{
    if (!ckbAddSponsor()->Value()) return std::nullopt;
    return TextFieldSponsor()->Text();
}

void ravelock::winGitHub::WriteSponsorFile(const std::string& folderPath,
                                           const std::optional<std::string>& link,
                                           SponsorFileMode mode)
{
    if (!link) return;

    // No link below the chosen folder is followed, so nothing is written
    // outside it; a link in the way is reported as the file's failure.
    const FolderItem folder(folderPath, FolderItem::PathModes::Native, true);
    // An existing .github folder of any letter case is the one GitHub reads.
    const auto sponsorFolder = folder.ChildIgnoringCase(".GitHub", false);
    if (!sponsorFolder->Exists()) sponsorFolder->CreateFolder();

    const auto file = sponsorFolder->Child("FUNDING.yml", false);
    // A new repository keeps its own sponsor file; a link in the file's
    // place is refused below, in either mode.
    if (mode == SponsorFileMode::Keep && file->Exists() && !file->IsAlias()) return;

    // A rewrite replaces the old file only once the new one is complete, so a
    // failure leaves it whole; a new file never overwrites one that appeared
    // meanwhile, and one that cannot be finished is removed again.
    const auto createMode = mode == SponsorFileMode::Rewrite
                                ? TextOutputStream::CreateMode::AtomicReplace
                                : TextOutputStream::CreateMode::Exclusive;
    try {
        const auto stream = TextOutputStream::Create(*file, createMode);
        stream->Write(FundingFileContent(*link));
        stream->Close();
    } catch (const IOException& error) {
        MessageBox("Error creating FUNDING.yml file: " + error.Message());
    }
}
