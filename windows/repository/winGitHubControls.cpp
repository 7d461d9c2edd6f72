// The main window's eighteen controls, created in Tab order.
#include "framework/ui/DesktopBevelButton.h"
#include "framework/ui/DesktopCheckBox.h"
#include "framework/ui/DesktopLabel.h"
#include "framework/ui/DesktopTextField.h"
#include "windows/ControlLayouts.h"
#include "windows/MakerDetails.h"
#include "windows/repository/winGitHub.h"

namespace {

// Colours set in each control's setup callback. The button faces pass their own colour values
// inline instead.
constexpr Color kBlack{0x000000};
constexpr Color kWhite{0xFFFFFF};
constexpr Color kRed{0xFF0000};
constexpr Color kBlue{0x0000FF};

// The field captions and the button captions are bold. The hint font gives only a size.
constexpr layout::Font kFieldCaptionFont{12, /*bold=*/true};
constexpr layout::Font kHintFont{12};
constexpr layout::Font kButtonFont{14, /*bold=*/true};

// Alignment values passed to layout::Label. The labels here use only these three.
constexpr std::int64_t kAlignLeft = 0;
constexpr std::int64_t kAlignCentre = 2;
constexpr std::int64_t kAlignRight = 3;

}  // namespace

void ravelock::winGitHub::InitControls()
{
    // Each text field's setup callback gives it a white background and black text. Its tab index,
    // place and starting text go through layout::TextField.
    auto addTextField = [this](const std::string& name, std::int64_t tabIndex, layout::Place place,
                               const std::string& text) {
        CreateControl<DesktopTextField>(
            name,
            [](DesktopTextField& field) {
                field.SetBackgroundColor(ColorGroup(kWhite));
                field.SetTextColor(ColorGroup(kBlack));
            },
            layout::TextField(name, tabIndex, place, text));
    };
    // The face colour is captured by value for the setup callback. The Pressed handler captures
    // this window and a member-function pointer, so each button forwards to its own _Pressed
    // method, e.g. btnUpdateRepo goes to btnUpdateRepo_Pressed and then to RunOperation with
    // UpdateRepository.
    auto addBevelButton = [this](const std::string& name, std::int64_t tabIndex,
                                 layout::Place place, const std::string& caption, Color face,
                                 void (winGitHub::*handler)(DesktopBevelButton&)) {
        auto button = CreateControl<DesktopBevelButton>(
            name,
            [face](DesktopBevelButton& created) {
                created.SetBackgroundColor(ColorGroup(face));
                created.SetTextColor(ColorGroup(kBlack));
            },
            layout::BevelButton(name, tabIndex, place, caption, kButtonFont));
        button->Pressed = [this, handler](DesktopBevelButton& pressed) {
            (this->*handler)(pressed);
        };
    };
    // Returns the created label so the caller can attach events. visible defaults to true; only
    // lblWorking passes false.
    auto addLabel = [this](const std::string& name, std::int64_t tabIndex, layout::Place place,
                           const std::string& text, layout::Font font, Color color,
                           std::int64_t alignment, bool visible = true) {
        // Only the link label is a tab stop; it is the one label given a MouseDown handler.
        const bool tabStop = name == "lblLink";
        return CreateControl<DesktopLabel>(
            name, [color](DesktopLabel& label) { label.SetTextColor(ColorGroup(color)); },
            layout::Label(name, tabIndex, place, text, font, alignment, tabStop,
                          /*multiline=*/false, visible));
    };

    // Starts empty; SelectDirectory fills it with the chosen folder's native path.
    addTextField("TextField1", 1, {161, 20, 419, 22}, "");
    addBevelButton("btnSelectDirectory", 2, {20, 15, 129, 30}, "Select Directory", Color{0xFFFF80},
                   &winGitHub::btnSelectDirectory_Pressed);
    addBevelButton("btnUpdateRepo", 3, {20, 233, 139, 30}, "Update Repository", Color{0x80FF80},
                   &winGitHub::btnUpdateRepo_Pressed);
    addLabel("lblComment", 4, {12, 52, 115, 20}, "Commit Comment", kFieldCaptionFont, kBlack,
             kAlignRight);
    addTextField("TextFieldCommit", 5, {139, 52, 441, 22}, "");
    addBevelButton("btnCreateRepo", 6, {171, 233, 268, 30}, "Commit Directory as New Repository",
                   Color{0x80FFFF}, &winGitHub::btnCreateRepo_Pressed);
    addLabel("lblRepoName", 7, {20, 97, 107, 20}, "Repository Name", kFieldCaptionFont, kBlack,
             kAlignRight);
    addTextField("TextFieldRepoName", 8, {139, 97, 441, 22}, "");
    addLabel("lblRepoNameInstruct", 9, {139, 120, 441, 20},
             "The Repository Name (above) is only needed for a new repository.", kHintFont, kRed,
             kAlignCentre);
    addLabel("lblUserName", 10, {12, 144, 115, 20}, "GitHub User Name", kFieldCaptionFont, kBlack,
             kAlignRight);
    // Starts with the maker's default user name, so creating a new repository needs no typing here
    // unless the name differs.
    addTextField("TextFieldUserName", 11, {139, 144, 441, 22},
                 std::string(maker::kDefaultGitHubUserName));
    addLabel("lblUserNameInstructions", 12, {139, 167, 441, 20},
             "The User Name (above) is only needed for a new repository.", kHintFont, kRed,
             kAlignCentre);
    addLabel("llblCommitCommentInstructions", 13, {139, 75, 441, 20},
             "The Commit Comment (above) is only needed for updating repository.", kHintFont, kRed,
             kAlignCentre);
    addBevelButton("btnDocumentation", 14, {451, 233, 129, 30}, "Documentation", Color{0xFFC1FF},
                   &winGitHub::btnDocumentation_Pressed);
    // Created hidden, so the window opens without the indicator. WorkingOn and WorkingOff then
    // show and hide it around each operation.
    addLabel("lblWorking", 15, {441, 275, 132, 30}, "Working", layout::Font{20, /*bold=*/true},
             kRed, kAlignCentre, /*visible=*/false);
    auto link = addLabel("lblLink", 16, {239, 275, 121, 30}, "Download Git",
                         layout::Font{18, /*bold=*/false, /*underline=*/true}, kBlue, kAlignLeft);
    // Passes on lblLink_MouseDown's result, which is false after the Git download page is opened.
    link->MouseDown = [this](DesktopLabel& label, std::int64_t x, std::int64_t y) {
        return lblLink_MouseDown(label, x, y);
    };

    // The check box keeps the toolkit's colours.
    CreateControl<DesktopCheckBox>(
        "ckbAddSponsor", [](DesktopCheckBox&) {},
        layout::CheckBox("ckbAddSponsor", 17, {20, 199, 100, 20}, "Add Sponsor",
                         kFieldCaptionFont));

    // Pre-filled with the donation address. SponsorLink reads it only when ckbAddSponsor is
    // ticked, so unticking the box leaves the text here but sends no link.
    addTextField("TextFieldSponsor", 18, {139, 199, 441, 22}, std::string(maker::kDonationAddress));
}
