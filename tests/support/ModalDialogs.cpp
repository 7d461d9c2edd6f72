#include "support/ModalDialogs.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QFileDialog>
#include <QPlainTextEdit>
#include <QTimer>

namespace {

void Answer(QDialog& dialog, const QString& folder, ModalAnswers& answers)
{
    if (dialog.objectName() == "MessageBox") {
        answers.messages << dialog.findChild<QPlainTextEdit*>("MessageText")->toPlainText();
        answers.messageSizes << dialog.size();
        dialog.findChild<QAbstractButton*>("MessageOK")->click();
    } else if (auto* folderDialog = qobject_cast<QFileDialog*>(&dialog)) {
        answers.folderDialogTitles << folderDialog->windowTitle();
        if (folder.isEmpty()) {
            dialog.reject();
        } else {
            // The folder itself as the dialog's folder, with no name typed:
            // what choosing it looks like to the dialog.
            folderDialog->setDirectory(folder);
            folderDialog->selectFile(QString());
            dialog.accept();
        }
    } else {
        dialog.reject();
    }
}

}  // namespace

ModalAnswers AnswerModalDialogs(const std::function<void()>& action, const QString& folder)
{
    ModalAnswers answers;
    QTimer poll;
    poll.setInterval(10);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!dialog || dialog->property("answered").toBool()) return;
        dialog->setProperty("answered", true);
        // Answered from the event loop rather than from within the timer, so
        // that a dialog which the answer itself opens is answered as well.
        QMetaObject::invokeMethod(
            dialog, [&, dialog] { Answer(*dialog, folder, answers); }, Qt::QueuedConnection);
    });
    poll.start();
    action();
    return answers;
}

QStringList AnswerMessageBoxes(const std::function<void()>& action)
{
    return AnswerModalDialogs(action).messages;
}
