/*
 * Builds the hidden About window and its controls in Tab order, through two local helpers around
 * CreateControl that forward each button's Pressed and each clickable control's MouseDown to the
 * window's handler methods. The texts given here are placeholders until Event_Opening fills in the
 * name, version and credits. The accessors find controls by the names registered here, so a rename
 * must be made in both places.
 */
#include "windows/about/winAbout.h"

#include "framework/ui/DesktopButton.h"
#include "framework/ui/DesktopImageViewer.h"
#include "framework/ui/DesktopLabel.h"
#include "windows/ControlLayouts.h"
#include "windows/MakerDetails.h"
#include "windows/about/DonatePayPal.h"

// kFullClassName is also the name by which the licence window finds this one with
// GetImplicitDesktopWindow.
ravelock::winAbout::winAbout() : ProgramWindow(kFullClassName) {}

std::shared_ptr<ravelock::winAbout> winAbout()
{
    return ImplicitInstance<ravelock::winAbout>();
}

void ravelock::winAbout::Layout()
{
    LayOut({.width = 234, .height = 398, .title = "About", .visible = false});
}

void ravelock::winAbout::InitControls()
{
    constexpr std::int64_t kDefaultAlignment = 0;
    // Returns the label so a caller can attach handlers; only lblCopywrite passes multiline as
    // true.
    auto addLabel = [this](const std::string& name, std::int64_t tabIndex, layout::Place place,
                           const std::string& text, layout::Font font, Color color, bool tabStop,
                           bool multiline = false) {
        return CreateControl<DesktopLabel>(
            name, [color](DesktopLabel& label) { label.SetTextColor(ColorGroup(color)); },
            layout::Label(name, tabIndex, place, text, font, kDefaultAlignment, tabStop,
                          multiline));
    };
    auto addButton = [this](const std::string& name, std::int64_t tabIndex, layout::Place place,
                            const std::string& caption, void (winAbout::*handler)(DesktopButton&)) {
        // Push buttons get no colour.
        auto button = CreateControl<DesktopButton>(
            name, [](DesktopButton&) {},
            layout::Button(name, tabIndex, place, caption, layout::Font{12, true}));
        // A call through a member pointer stays virtual, so a subclass's override of the handler
        // is the one run.
        button->Pressed = [this, handler](DesktopButton& pressed) { (this->*handler)(pressed); };
    };
    constexpr Color kBlack{0x000000};

    // Tab indices run 0 to 6 in creation order, which is not top-to-bottom order on screen.
    addLabel("lblProgramName", 0, {10, 7, 212, 35}, "Program Name", layout::Font{20}, kBlack, true);
    addLabel("lblVersionNumber", 1, {10, 54, 212, 27}, "Version Number", layout::Font{16}, kBlack,
             true);
    addLabel("lblCopywrite", 2, {10, 93, 212, 59}, "Copywrite Information\r\n", layout::Font{12},
             kBlack, false, /*multiline=*/true);
    addButton("Button1", 3, {81, 356, 80, 22}, "OK", &winAbout::Button1_Pressed);
    // Shows the bare domain, while a click opens kWebSiteAddress.
    auto link = addLabel("lblLink", 4, {20, 198, 200, 20}, std::string(maker::kWebDomain),
                         layout::Font{0, false, /*underline=*/true}, Color{0x0000FF}, true);
    link->MouseDown = [this](DesktopLabel& label, std::int64_t x, std::int64_t y) {
        return lblLink_MouseDown(label, x, y);
    };

    // DonatePayPal() may give nullptr, and then Event_Opening leaves the viewer empty; otherwise
    // Event_Opening swaps in a scaled copy, so the shared picture itself is never resized.
    auto viewer = CreateControl<DesktopImageViewer>(
        "imgDonate", [](DesktopImageViewer& created) { created.SetImage(DonatePayPal()); },
        layout::ImageViewer("imgDonate", 5, {24, 239, 190, 105}));
    viewer->MouseDown = [this](DesktopImageViewer& pressed, std::int64_t x, std::int64_t y) {
        return imgDonate_MouseDown(pressed, x, y);
    };

    addButton("btnLicense", 6, {52, 164, 130, 22}, "License Agreement",
              &winAbout::btnLicense_Pressed);
}

// One accessor a line, as a table.
// clang-format off
std::shared_ptr<DesktopLabel> ravelock::winAbout::lblProgramName() { return Control<DesktopLabel>("lblProgramName"); }
// Each lookup name must match the one given in InitControls; only lblLink's accessor is not
// virtual.
std::shared_ptr<DesktopLabel> ravelock::winAbout::lblVersionNumber() { return Control<DesktopLabel>("lblVersionNumber"); }
std::shared_ptr<DesktopLabel> ravelock::winAbout::lblCopywrite() { return Control<DesktopLabel>("lblCopywrite"); }
std::shared_ptr<DesktopButton> ravelock::winAbout::Button1() { return Control<DesktopButton>("Button1"); }
std::shared_ptr<DesktopImageViewer> ravelock::winAbout::imgDonate() { return Control<DesktopImageViewer>("imgDonate"); }
std::shared_ptr<DesktopButton> ravelock::winAbout::btnLicense() { return Control<DesktopButton>("btnLicense"); }
std::shared_ptr<DesktopLabel> ravelock::winAbout::lblLink() { return Control<DesktopLabel>("lblLink"); }
// clang-format on
