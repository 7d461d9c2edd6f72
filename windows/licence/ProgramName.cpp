/*
 * Derives the shown program name from the running executable's display name; ProgramNameFrom does
 * the trimming.
 */
#include "windows/licence/ProgramName.h"

#include "framework/base/Text.h"
#include "framework/files/FolderItem.h"
#include "framework/runtime/DesktopApplication.h"

std::string ProgramName()
{
    return ProgramNameFrom(Application().ExecutableFile()->DisplayName());
}

std::string ProgramNameFrom(const std::string& displayName)
{
    return text::Mid(displayName, 1, text::Length(displayName) - 4);
}
