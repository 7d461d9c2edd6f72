#pragma once
// The main window as a user drives it: typing into its fields, ticking its
// box, clicking its buttons and answering the dialogs that they open.
#include <QList>
#include <QString>
#include <QStringList>
#include <memory>

class QWidget;

namespace ravelock {
class winGitHub;
}

// What a click showed: the texts of its message boxes, in order, and whether
// the "Working" label was visible as each of them appeared.
struct ClickResult {
    QStringList messages;
    QList<bool> workingShown;

    // Whether exactly one box showed, its text beginning with prefix.
    bool showedOne(const QString& prefix) const
    {
        return messages.size() == 1 && messages[0].startsWith(prefix);
    }
    // The texts, each cut short, for the report of a failed check.
    QString shown() const;
};

class RepositoryWindow {
public:
    // The program's main window, shown and exposed.
    RepositoryWindow();

    ravelock::winGitHub& program() const { return *window_; }
    QWidget* widget(const char* controlName) const;

    // Clicks "Select Directory" and chooses folder in its dialog, or cancels
    // the dialog when folder is empty. Returns the titles of the dialogs shown.
    QStringList chooseFolder(const QString& folder);
    void type(const char* fieldName, const QString& text);
    QString text(const char* fieldName) const;
    void setSponsor(bool ticked, const QString& link);
    // Back to the state of a newly opened window, with every field empty.
    void reset();

    // Clicks the control, answering every message box that it shows.
    ClickResult click(const char* controlName);
    bool working() const;

private:
    std::shared_ptr<ravelock::winGitHub> window_;
};
