/*
 * Shows Qt's file dialog limited to folders and turns the chosen path into a FolderItem written
 * with the platform's separators.
 */
#include "framework/ui/SelectFolderDialog.h"

#include <QDir>
#include <QFileDialog>

#include "framework/base/private/QtBridge.h"
#include "framework/files/FolderItem.h"

std::shared_ptr<FolderItem> SelectFolderDialog::ShowModal()
{
    QFileDialog dialog(nullptr, ToQString(Title));
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOption(QFileDialog::ShowDirsOnly);
    // A cancelled dialog and an empty selection both give nullptr; otherwise only the first
    // selected path is used.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return nullptr;
    return std::make_shared<FolderItem>(
        ToStdString(QDir::toNativeSeparators(dialog.selectedFiles().front())));
}
