/*
 * Builds the licence window, a resizable text area above an OK bevel button, and fills it each
 * time it opens. Creation gives both controls their colours, fonts and anchoring so that they
 * follow the window's size. Event_Opening writes LicenseText for the current ProgramName and, when
 * the About window is shown, places this window beside it. OK closes the window instead of hiding
 * it, unlike the About window.
 */
#include "windows/licence/winLicense.h"

#include "framework/ui/DesktopBevelButton.h"
#include "framework/ui/DesktopTextArea.h"
#include "windows/ControlLayouts.h"
#include "windows/about/winAbout.h"
#include "windows/licence/LicenseText.h"
#include "windows/licence/ProgramName.h"

ravelock::winLicense::winLicense() : ProgramWindow(kFullClassName) {}

std::shared_ptr<ravelock::winLicense> winLicense()
{
    return ImplicitInstance<ravelock::winLicense>();
}

void ravelock::winLicense::Layout()
{
    LayOut({.width = 600, .height = 576, .title = "License Agreement", .resizeable = true});
}

void ravelock::winLicense::InitControls()
{
    // Anchored to stretch with the resizable window.
    CreateControl<DesktopTextArea>(
        "txtLicense",
        [](DesktopTextArea& text) {
            text.SetBackgroundColor(ColorGroup(Color{0xFFFFFF}));
            text.SetTextColor(ColorGroup(Color{0x000000}));
        },
        layout::TextArea("txtLicense", 0, {0, 0, 600, 537, layout::kStretchesWithWindow},
                         layout::Font{14}));
    // Anchored to follow the bottom-right corner as the window grows.
    auto ok = CreateControl<DesktopBevelButton>(
        "btnOK",
        [](DesktopBevelButton& button) {
            button.SetBackgroundColor(ColorGroup(Color{0x80FF80}));
            button.SetTextColor(ColorGroup(Color{0x000000}));
        },
        layout::BevelButton("btnOK", 1, {505, 543, 84, 24, layout::kFollowsBottomRight}, "OK",
                            layout::Font{15, /*bold=*/true, /*underline=*/false, "Consolas"}));
    // Forwards to the virtual handler, which closes the window.
    ok->Pressed = [this](DesktopBevelButton& button) { btnOK_Pressed(button); };
}

// One accessor a line, as a table.
// clang-format off
std::shared_ptr<DesktopTextArea> ravelock::winLicense::txtLicense() { return Control<DesktopTextArea>("txtLicense"); }
std::shared_ptr<DesktopBevelButton> ravelock::winLicense::btnOK() { return Control<DesktopBevelButton>("btnOK"); }
// clang-format on

void ravelock::winLicense::btnOK_Pressed(DesktopBevelButton& /*button*/)
{
    ::winLicense()->Close();
}

void ravelock::winLicense::Event_Opening()
{
    // Assigned in one step once built, so a failure leaves the area as it was.
    txtLicense()->SetText(LicenseText(ProgramName()));
    // Beside a shown About window rather than over it.
    const auto about = GetImplicitDesktopWindow(winAbout::kFullClassName);
    // The About window is looked up by its class name; when it is missing or hidden, this window's
    // position is left unchanged.
    if (about && about->Visible()) PlaceBeside(*about);
}
