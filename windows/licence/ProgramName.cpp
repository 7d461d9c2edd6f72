#include "windows/licence/ProgramName.h"

#include "framework/DesktopApplication.h"
#include "framework/FolderItem.h"
#include "framework/Text.h"

std::string ProgramName()
{
    return ProgramNameFrom(Application().ExecutableFile()->DisplayName());
}

std::string ProgramNameFrom(const std::string& displayName)
{
    return text::Mid(displayName, 1, text::Length(displayName) - 4);
}
