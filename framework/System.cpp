/*
 * Passes an address to the desktop's URL handler. Whether it opened is not reported.
 */
#include "framework/System.h"

#include <QDesktopServices>
#include <QString>
#include <QUrl>

namespace System {

void GotoURL(const std::string& address)
{
    QDesktopServices::openUrl(QUrl(QString::fromStdString(address)));
}

}  // namespace System
