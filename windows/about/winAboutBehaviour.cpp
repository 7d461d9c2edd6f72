// What the About window does when it opens and when it is used.
#include "framework/base/Text.h"
#include "framework/runtime/DesktopApplication.h"
#include "framework/runtime/System.h"
#include "framework/ui/DesktopImageViewer.h"
#include "framework/ui/DesktopLabel.h"
#include "framework/ui/Picture.h"
#include "windows/MakerDetails.h"
#include "windows/about/winAbout.h"
#include "windows/licence/ProgramName.h"
#include "windows/licence/winLicense.h"

void ravelock::winAbout::Button1_Pressed(DesktopButton& /*button*/)
{
    ::winAbout()->SetVisible(false);
}

// The window has no close button, but a window manager may still close it
// (Alt+F4): that hides it as OK does, so the one About window of the run
// survives.
bool ravelock::winAbout::Event_CancelClosing()
{
    SetVisible(false);
    return true;
}

bool ravelock::winAbout::lblLink_MouseDown(DesktopLabel& /*label*/, std::int64_t /*x*/,
                                           std::int64_t /*y*/)
{
    System::GotoURL(std::string(maker::kWebSiteAddress));
    return false;
}

bool ravelock::winAbout::imgDonate_MouseDown(DesktopImageViewer& /*viewer*/, std::int64_t /*x*/,
                                             std::int64_t /*y*/)
{
    System::GotoURL(std::string(maker::kDonationAddress));
    return false;
}

void ravelock::winAbout::btnLicense_Pressed(DesktopButton& /*button*/)
{
    ::winLicense()->SetVisible(true);
}

void ravelock::winAbout::Event_Opening()
{
    lblProgramName()->SetText(ProgramName());
    const auto& app = Application();
    lblVersionNumber()->SetText(text::ToString(app.MajorVersion) + "." +
                                text::ToString(app.MinorVersion) + "." +
                                text::ToString(app.BugVersion));
    const std::string author(maker::kAuthorName);
    lblCopywrite()->SetText("Written by: " + author + text::EndOfLine() + "Copywrite: May 2025" +
                            text::EndOfLine() + "\u00A9 " + author);

    const auto viewer = imgDonate();
    const auto original = viewer->Image();
    if (!original) return;
    // Stretched to exactly the viewer's size, each axis on its own.
    auto scaled = std::make_shared<Picture>(viewer->Width(), viewer->Height());
    scaled->GetGraphics().DrawPicture(*original, 0, 0, scaled->Width(), scaled->Height(), 0, 0,
                                      original->Width(), original->Height());
    viewer->SetImage(scaled);
}
