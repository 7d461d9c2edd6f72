/*
 * Drives the program's main window for tests, finding each control by name and mapping it to its
 * Qt widget. Fields are set directly. click presses a control while message boxes are answered,
 * and MessageBoxWatcher notes whether lblWorking is visible each time a box shows. The window
 * comes from winGitHub and must be exposed before use.
 */
#include "support/RepositoryWindow.h"

#include <QCheckBox>
#include <QEvent>
#include <QLineEdit>
#include <QTest>

#include "framework/ui/DesktopUIControl.h"
#include "framework/ui/private/QtSide.h"
#include "support/ModalDialogs.h"
#include "windows/repository/winGitHub.h"

namespace {

// Notes the label's visibility at the moment each message box shows.
class MessageBoxWatcher : public QObject {
public:
    MessageBoxWatcher(const RepositoryWindow& window, QList<bool>& workingShown)
        : window_(window), workingShown_(workingShown)
    {
        // Filters the events of every object in the application; the watcher lives for one click
        // only.
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show && watched->objectName() == "MessageBox") {
            workingShown_ << window_.working();
        }
        // Returning false passes each event on, so the box shows as usual.
        return false;
    }

private:
    const RepositoryWindow& window_;
    QList<bool>& workingShown_;
};

}  // namespace

QString ClickResult::shown() const
{
    QStringList texts;
    // Each text is cut to 2000 characters, and the texts are joined with a dashed line; no texts
    // give "(no message box)".
    for (const QString& message : messages) texts << message.left(2000);
    return texts.isEmpty() ? QStringLiteral("(no message box)") : texts.join("\n----\n");
}

RepositoryWindow::RepositoryWindow() : window_(winGitHub())
{
    if (!QTest::qWaitForWindowExposed(QtSide::Widget(*window_)))
        QTest::qFail("the main window did not show", __FILE__, __LINE__);
}

QWidget* RepositoryWindow::widget(const char* controlName) const
{
    return QtSide::Widget(*window_->ControlByName(controlName));
}

QStringList RepositoryWindow::chooseFolder(const QString& folder)
{
    return AnswerModalDialogs(
               [this] { QTest::mouseClick(widget("btnSelectDirectory"), Qt::LeftButton); }, folder)
        .folderDialogTitles;
}

void RepositoryWindow::type(const char* fieldName, const QString& text)
{
    // setText sets the text directly, without key presses.
    qobject_cast<QLineEdit*>(widget(fieldName))->setText(text);
}

QString RepositoryWindow::text(const char* fieldName) const
{
    return qobject_cast<QLineEdit*>(widget(fieldName))->text();
}

void RepositoryWindow::setSponsor(bool ticked, const QString& link)
{
    qobject_cast<QCheckBox*>(widget("ckbAddSponsor"))->setChecked(ticked);
    type("TextFieldSponsor", link);
}

void RepositoryWindow::reset()
{
    // As a newly opened window: no folder chosen yet.
    window_->repoPath.clear();
    window_->driveLetter.clear();
    type("TextField1", {});
    for (const char* field : {"TextFieldCommit", "TextFieldRepoName", "TextFieldUserName"})
        type(field, {});
    setSponsor(false, {});
}

ClickResult RepositoryWindow::click(const char* controlName)
{
    ClickResult result;
    // Set up before the click so that boxes shown during it are counted; it goes when click
    // returns.
    MessageBoxWatcher watcher(*this, result.workingShown);
    result.messages =
        AnswerMessageBoxes([&] { QTest::mouseClick(widget(controlName), Qt::LeftButton); });
    return result;
}

bool RepositoryWindow::working() const
{
    // isVisible is true only while the label and every widget above it are shown.
    return widget("lblWorking")->isVisible();
}
