#pragma once
// The application object. Creating one with new makes it the framework's
// application object: the run time holds it from then on and deletes it when
// it shuts down. There is one at a time.
#include <cstdint>
#include <memory>
#include <string>

class DesktopMenuBar;
class FolderItem;

class DesktopApplication {
public:
    DesktopApplication();
    virtual ~DesktopApplication();
    DesktopApplication(const DesktopApplication&) = delete;
    DesktopApplication& operator=(const DesktopApplication&) = delete;

    std::int64_t MajorVersion = 0;
    std::int64_t MinorVersion = 0;
    std::int64_t BugVersion = 0;
    std::int64_t NonReleaseVersion = 0;
    std::int64_t StageCode = 0;
    std::string LongVersion;
    std::string ShortVersion;
    std::string PackageInfo;

    std::shared_ptr<DesktopMenuBar> MenuBar() const;
    void SetMenuBar(std::shared_ptr<DesktopMenuBar> bar);

    // The running executable.
    std::shared_ptr<FolderItem> ExecutableFile() const;

    // Processes the pending events once. With -1 it then sleeps until the next
    // event arrives (input, a repaint, a running command's output or end), so
    // a loop around it costs no CPU while it waits.
    void DoEvents(int milliseconds = -1);

    // Ends the event loop; the process exits with exitCode.
    void Quit(int exitCode = 0);

private:
    std::shared_ptr<DesktopMenuBar> menuBar_;
};

// The framework's application object, or nullptr before one was created.
DesktopApplication* GetAppObject();

// The framework's application object; NilObjectException before one was
// created.
DesktopApplication& Application();

// Gives the application object its version data, in the order of its fields.
void x_SetVersionData(DesktopApplication& app, std::int64_t major, std::int64_t minor,
                      std::int64_t bug, std::int64_t nonRelease, std::int64_t stageCode,
                      const std::string& longVersion, const std::string& shortVersion,
                      const std::string& packageInfo);

// Display-driver check of the Windows framework; nothing to do elsewhere.
void SanityCheckWDDM(DesktopApplication& app);
