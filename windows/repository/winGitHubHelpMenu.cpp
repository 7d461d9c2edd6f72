// The main window answers the two Help items; File > Exit and the Edit items
// keep the framework's standard behaviour.
#include "windows/about/winAbout.h"
#include "windows/licence/winLicense.h"
#include "windows/repository/winGitHub.h"

void ravelock::winGitHub::AddMenuHandlers(DesktopWindow& handlers)
{
    auto& window = static_cast<winGitHub&>(handlers);
    AddMenuHandler("HelpAbout", [&window] { return window.HelpAbout_Action(); });
    AddMenuHandler("HelpLicenseAgreement",
                   [&window] { return window.HelpLicenseAgreement_Action(); });
}

bool ravelock::winGitHub::HelpAbout_Action()
{
    ::winAbout()->Show();
    return true;
}

bool ravelock::winGitHub::HelpLicenseAgreement_Action()
{
    ::winLicense()->Show();
    return true;
}
