#include "framework/runtime/DesktopApplication.h"

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>

#include "framework/base/Exceptions.h"
#include "framework/base/private/QtBridge.h"
#include "framework/files/FolderItem.h"
#include "framework/loop/Quit.h"
#include "framework/runtime/private/ApplicationLifetime.h"

namespace {

std::unique_ptr<DesktopApplication>& HeldAppObject()
{
    static std::unique_ptr<DesktopApplication> held;
    return held;
}

DesktopApplication* AppObject()
{
    return HeldAppObject().get();
}

}  // namespace

DesktopApplication::DesktopApplication()
{
    // A second one would leave the first without an owner, or delete it
    // while program code still uses it.
    if (HeldAppObject()) throw RuntimeException("There is an application object already");
    HeldAppObject().reset(this);
}

DesktopApplication::~DesktopApplication()
{
    // Deleted by other means than the run time's shutdown, such as a failing
    // constructor of a subclass: the run time must not delete it again.
    if (AppObject() == this) static_cast<void>(HeldAppObject().release());
}

std::shared_ptr<DesktopMenuBar> DesktopApplication::MenuBar() const
{
    return menuBar_;
}

void DesktopApplication::SetMenuBar(std::shared_ptr<DesktopMenuBar> bar)
{
    menuBar_ = std::move(bar);
}

std::shared_ptr<FolderItem> DesktopApplication::ExecutableFile() const
{
    return std::make_shared<FolderItem>(
        ToStdString(QDir::toNativeSeparators(QCoreApplication::applicationFilePath())));
}

void DesktopApplication::DoEvents(int milliseconds)
{
    if (milliseconds < 0) {
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    } else {
        QCoreApplication::processEvents(QEventLoop::AllEvents, milliseconds);
    }
}

void DesktopApplication::Quit(int exitCode)
{
    RuntimeQuit(exitCode);
}

DesktopApplication* GetAppObject()
{
    return AppObject();
}

void DestroyAppObject()
{
    HeldAppObject().reset();
}

DesktopApplication& Application()
{
    if (!AppObject()) throw NilObjectException("There is no application object");
    return *AppObject();
}

void x_SetVersionData(DesktopApplication& app, std::int64_t major, std::int64_t minor,
                      std::int64_t bug, std::int64_t nonRelease, std::int64_t stageCode,
                      const std::string& longVersion, const std::string& shortVersion,
                      const std::string& packageInfo)
{
    app.MajorVersion = major;
    app.MinorVersion = minor;
    app.BugVersion = bug;
    app.NonReleaseVersion = nonRelease;
    app.StageCode = stageCode;
    app.LongVersion = longVersion;
    app.ShortVersion = shortVersion;
    app.PackageInfo = packageInfo;
}

// Only the Windows framework needs to check the display driver.
void SanityCheckWDDM(DesktopApplication& /*app*/) {}
