#pragma once
// The licence-agreement window: the donationware terms and an OK button that
// closes it. Each new window builds the text afresh.
#include <memory>

#include "windows/ProgramWindow.h"

class DesktopBevelButton;
class DesktopTextArea;

namespace ravelock {

class winLicense : public ProgramWindow {
public:
    static constexpr const char* kFullClassName = "winLicense.winLicense";
    winLicense();

    void Layout() override;
    void InitControls() override;
    virtual std::shared_ptr<DesktopTextArea> txtLicense();
    virtual std::shared_ptr<DesktopBevelButton> btnOK();
    virtual void btnOK_Pressed(DesktopBevelButton& button);
    void Event_Opening() override;
};

}  // namespace ravelock

// The licence window: the live one, or a new one when there is none.
std::shared_ptr<ravelock::winLicense> winLicense();
