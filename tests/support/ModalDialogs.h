#pragma once
// Answers the modal dialogs that an action shows, so that tests run without
// a person: message boxes are read and closed with OK, folder dialogs choose
// a given folder or are cancelled.
#include <QList>
#include <QSize>
#include <QString>
#include <QStringList>
#include <functional>

struct ModalAnswers {
    // The texts of the message boxes, in the order they were shown.
    QStringList messages;
    // Their sizes as they showed.
    QList<QSize> messageSizes;
    // The titles of the folder dialogs, in the order they were shown.
    QStringList folderDialogTitles;
};

// Runs action; every folder dialog it shows chooses folder, or is cancelled
// when folder is empty. Any other modal dialog is rejected.
ModalAnswers AnswerModalDialogs(const std::function<void()>& action,
                                const QString& folder = QString());

// Runs action and returns the texts of the message boxes it showed.
QStringList AnswerMessageBoxes(const std::function<void()>& action);
