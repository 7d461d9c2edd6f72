#include "windows/licence/winLicense.h"

#include "framework/DesktopBevelButton.h"
#include "framework/DesktopTextArea.h"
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
    SetBackgroundColor(ColorGroup(Color{0xFFFFFF}));
    SetProperties(*this, layout::Window(600, 576, "License Agreement", /*hasCloseButton=*/false,
                                        /*hasMinimizeButton=*/false, /*resizeable=*/true,
                                        /*visible=*/true));
}

void ravelock::winLicense::InitControls()
{
    auto textLayout = layout::Common("txtLicense", 0, {0, 0, 600, 537}, layout::Font{14});
    textLayout.insert(textLayout.end(), {
                                            {"LockRight", true},
                                            {"LockBottom", true},
                                            {"Text", std::string()},
                                            {"TabStop", false},
                                            {"Multiline", true},
                                            {"HasVerticalScrollbar", true},
                                            {"HasHorizontalScrollbar", false},
                                            {"HasBorder", true},
                                            {"ReadOnly", false},
                                            {"AllowStyledText", true},
                                            {"AllowSpellChecking", true},
                                            {"AllowTabs", false},
                                            {"HideSelection", true},
                                            {"AllowFocusRing", true},
                                            {"MaximumCharactersAllowed", std::int64_t{0}},
                                            {"Format", std::string()},
                                            {"ValidationMask", std::string()},
                                            {"TextAlignment", std::int64_t{0}},
                                            {"LineHeight", std::int64_t{0}},
                                            {"LineSpacing", 1.0},
                                            {"UnicodeMode", std::int64_t{1}},
                                        });
    CreateControl<DesktopTextArea>(
        "txtLicense",
        [](DesktopTextArea& text) {
            text.SetBackgroundColor(ColorGroup(Color{0xFFFFFF}));
            text.SetTextColor(ColorGroup(Color{0x000000}));
        },
        textLayout);

    auto okLayout =
        layout::BevelButton("btnOK", 1, {505, 543, 84, 24}, "OK", layout::Font{15, /*bold=*/true});
    okLayout.insert(okLayout.end(), {
                                        {"FontName", std::string("Consolas")},
                                        {"LockLeft", false},
                                        {"LockTop", false},
                                        {"LockRight", true},
                                        {"LockBottom", true},
                                    });
    auto ok = CreateControl<DesktopBevelButton>(
        "btnOK",
        [](DesktopBevelButton& button) {
            button.SetBackgroundColor(ColorGroup(Color{0x80FF80}));
            button.SetTextColor(ColorGroup(Color{0x000000}));
        },
        okLayout);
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
    if (about && about->Visible()) PlaceBeside(*about);
}
