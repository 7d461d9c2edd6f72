// Builds the main window, the About window and the licence window and
// checks that every one-line caption fits its control, measured in the
// user-interface font of the system it runs on. Run under Wine, whose prefix
// maps the Windows user-interface fonts to Liberation Sans, it measures as
// Qt for Windows does. Prints each caption that does not fit and a count;
// exits 1 if any does not.
#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QStyle>

#include <cstdio>

#include "app/Startup.h"
#include "framework/runtime/Runtime.h"
#include "windows/about/winAbout.h"
#include "windows/licence/winLicense.h"
#include "windows/repository/winGitHub.h"

namespace {

// The width a caption needs beside what the control itself draws.
int NeededWidth(QWidget* control, const QString& caption)
{
    int needed = control->fontMetrics().horizontalAdvance(caption);
    if (qobject_cast<QCheckBox*>(control)) {
        needed += control->style()->pixelMetric(QStyle::PM_IndicatorWidth) +
                  control->style()->pixelMetric(QStyle::PM_CheckBoxLabelSpacing);
    }
    if (qobject_cast<QPushButton*>(control)) needed += 4;
    return needed;
}

QString OneLineCaption(QWidget* control)
{
    QString caption;
    if (auto* label = qobject_cast<QLabel*>(control); label && !label->wordWrap()) {
        caption = label->text();
    } else if (auto* button = qobject_cast<QAbstractButton*>(control)) {
        caption = QString(button->text()).remove(QLatin1Char('&'));
    }
    return caption.contains(QLatin1Char('\n')) ? QString() : caption;
}

}  // namespace

int main()
{
    static char name[] = "check_captions";
    static char* arguments[] = {name, nullptr};
    RuntimeInit(1, arguments);
    RuntimeSetExceptionCallback(CallFunctionWithExceptionHandling);
    NewAppInstance();
    winGitHub();
    winAbout();
    winLicense();

    int fitting = 0;
    int clipped = 0;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        for (QWidget* control : window->findChildren<QWidget*>()) {
            const QString caption = OneLineCaption(control);
            if (caption.isEmpty()) continue;
            const int needed = NeededWidth(control, caption);
            if (needed <= control->width()) {
                ++fitting;
                continue;
            }
            ++clipped;
            std::printf("FAIL  %s \"%s\" needs %d pixels of %d\n",
                        qPrintable(control->objectName()), qPrintable(caption), needed,
                        control->width());
        }
    }
    std::printf("Measured in %s.\n", qPrintable(QApplication::font().family()));
    std::printf("Captions: %d passed, %d failed\n", fitting, clipped);
    RuntimeShutdown();
    return clipped == 0 && fitting > 0 ? 0 : 1;
}
