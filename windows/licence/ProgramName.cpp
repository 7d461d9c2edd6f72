#include "windows/licence/ProgramName.h"

#include "app/App.h"
#include "framework/FolderItem.h"
#include "framework/Text.h"

std::string ProgramName()
{
    return ProgramNameFrom(App().ExecutableFile()->DisplayName());
}

std::string ProgramNameFrom(const std::string& displayName)
{
    return text::Mid(displayName, 1, text::Length(displayName) - 4);
}
