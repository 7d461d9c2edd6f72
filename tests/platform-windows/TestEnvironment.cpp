// The Qt settings that the Linux tests take from CTest's environment, set
// before main: Wine hands no QT_* variable to a Windows program. The
// offscreen platform keeps the tests headless; without a console window,
// Qt Test would write its report where only a debugger reads it.
#include <QByteArray>

namespace {

const bool kOffscreen = qputenv("QT_QPA_PLATFORM", "offscreen");
const bool kReportToStandardOutput = qputenv("QT_FORCE_STDERR_LOGGING", "1");

}  // namespace
