// The sponsor file, .GitHub/FUNDING.yml, written into the chosen folder
// before Git runs so that "git add ." takes it in.
#include "windows/repository/SponsorFile.h"

#include "framework/DesktopCheckBox.h"
#include "framework/DesktopTextField.h"
#include "framework/FolderItem.h"
#include "framework/MessageBox.h"
#include "framework/TextOutputStream.h"
#include "windows/repository/winGitHub.h"

std::string ravelock::FundingFileContent(const std::string& sponsorLink)
{
    std::string escaped;
    for (const char c : sponsorLink) {
        if (c == '\\' || c == '"') escaped += '\\';
        escaped += c;
    }
    return "custom: [\"" + escaped + "\"]";
}

void ravelock::winGitHub::WriteSponsorFile(SponsorFileMode mode)
{
    if (!ckbAddSponsor()->Value()) return;

    const FolderItem folder(repoPath, FolderItem::PathModes::Native, true);
    // An existing .github folder of any letter case is the one GitHub reads.
    const auto sponsorFolder = folder.ChildIgnoringCase(".GitHub");
    if (!sponsorFolder->Exists()) sponsorFolder->CreateFolder();

    const auto file = sponsorFolder->Child("FUNDING.yml", true);
    if (mode == SponsorFileMode::Keep && file->Exists()) return;

    // A rewrite replaces the old file only once the new one is complete, so a
    // failure leaves it whole; a new file never overwrites one that appeared
    // meanwhile.
    const auto createMode = mode == SponsorFileMode::Rewrite
                                ? TextOutputStream::CreateMode::AtomicReplace
                                : TextOutputStream::CreateMode::Exclusive;
    try {
        const auto stream = TextOutputStream::Create(*file, createMode);
        stream->Write(FundingFileContent(TextFieldSponsor()->Text()));
        stream->Close();
    } catch (const IOException& error) {
        MessageBox("Error creating FUNDING.yml file: " + error.Message());
    }
}
