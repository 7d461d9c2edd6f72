/*
 * Asks the user for one folder in a modal Qt dialog. It returns that folder with native
 * separators, or nullptr when the dialog is cancelled or nothing was chosen.
 */
#include "framework/SelectFolderDialog.h"

#include <QDir>
#include <QFileDialog>

#include "framework/FolderItem.h"
#include "framework/private/QtBridge.h"

std::shared_ptr<FolderItem> SelectFolderDialog::ShowModal()
{
    QFileDialog dialog(nullptr, ToQString(Title));
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOption(QFileDialog::ShowDirsOnly);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return nullptr;
    return std::make_shared<FolderItem>(
        ToStdString(QDir::toNativeSeparators(dialog.selectedFiles().front())));
}
