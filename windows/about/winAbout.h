#pragma once
// The About window: program name, version, credits, the maker's web site, a
// donation picture and the licence. Created hidden; OK hides it again, so
// one window serves the whole run.
#include <cstdint>
#include <memory>

#include "windows/ProgramWindow.h"

class DesktopButton;
class DesktopImageViewer;
class DesktopLabel;

namespace ravelock {

class winAbout : public ProgramWindow {
public:
    static constexpr const char* kFullClassName = "winAbout.winAbout";
    winAbout();

    void Layout() override;
    void InitControls() override;
    virtual std::shared_ptr<DesktopLabel> lblProgramName();
    virtual std::shared_ptr<DesktopLabel> lblVersionNumber();
    virtual std::shared_ptr<DesktopLabel> lblCopywrite();
    virtual std::shared_ptr<DesktopButton> Button1();
    virtual std::shared_ptr<DesktopImageViewer> imgDonate();
    virtual std::shared_ptr<DesktopButton> btnLicense();
    virtual void Button1_Pressed(DesktopButton& button);
    virtual bool lblLink_MouseDown(DesktopLabel& label, std::int64_t x, std::int64_t y);
    virtual bool imgDonate_MouseDown(DesktopImageViewer& viewer, std::int64_t x, std::int64_t y);
    virtual void btnLicense_Pressed(DesktopButton& button);
    void Event_Opening() override;
    bool Event_CancelClosing() override;

    std::shared_ptr<DesktopLabel> lblLink();
};

}  // namespace ravelock

// The About window: the live one, or a new, hidden one when there is none.
std::shared_ptr<ravelock::winAbout> winAbout();
