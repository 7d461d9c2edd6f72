// The main window as start-up builds it: its values, its menu bar and its
// eighteen controls.
#include <QCheckBox>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QStyle>

#include "app/App.h"
#include "app/MainMenuBar.h"
#include "framework/ui/DesktopBevelButton.h"
#include "framework/ui/DesktopCheckBox.h"
#include "framework/ui/DesktopLabel.h"
#include "framework/ui/DesktopMenuItem.h"
#include "framework/ui/DesktopTextField.h"
#include "framework/ui/private/QtSide.h"
#include "support/ProgramTest.h"
#include "windows/repository/winGitHub.h"

namespace {

// Which class a row's control must be; controls_data stores it as an int column and controls()
// casts it back to pick the dynamic_pointer_cast to check.
enum class Kind { TextField, BevelButton, Label, CheckBox };

// The alpha byte of the argument is ignored, so 0xFF0000 gives opaque red and every colour built
// here is opaque.
QColor Rgb(std::uint32_t rgb)
{
    return QColor::fromRgb(rgb);
}

// Whether any pixel of the widget, as drawn, has exactly this colour.
bool DrawsColour(QWidget* widget, const QColor& colour)
{
    // grab() renders the widget and its children into a pixmap. rgb() reports alpha as opaque, so
    // only red, green and blue are compared. The scan stops at the first match; an image with no
    // match, or an empty one, gives false.
    const QImage image = widget->grab().toImage();
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y).rgb() == colour.rgb()) return true;
    return false;
}

// QLineEdit, QLabel and QAbstractButton are unrelated classes, so the order of the casts does not
// matter. Any other widget gives an empty string, which compares equal to an empty expected text.
QString ShownText(QWidget* widget)
{
    if (auto* field = qobject_cast<QLineEdit*>(widget)) return field->text();
    if (auto* label = qobject_cast<QLabel*>(widget)) return label->text();
    if (auto* button = qobject_cast<QAbstractButton*>(widget)) return button->text();
    return {};
}

}  // namespace

// One window, made in initTestCase, is shared by every slot. Whatever a test changes (text, focus,
// open menus, visibility) carries into the next test unless cleanup or the test itself undoes it.
class MainWindowTest : public QObject {
    Q_OBJECT

    std::shared_ptr<ravelock::winGitHub> window;

    // Takes the first QMenuBar among the top widget's children. Callers dereference the result
    // without a check.
    QMenuBar* MenuBarWidget() const { return QtSide::Widget(*window)->findChild<QMenuBar*>(); }

    // The texts of the items that are enabled once each menu has opened.
    QStringList EnabledItems() const
    {
        // Emitting aboutToShow lets each item set its enabled state as if its menu had opened,
        // without any popup appearing. The list follows menu order, title by title, and separators
        // are left out.
        QStringList enabled;
        for (auto* title : MenuBarWidget()->actions()) {
            emit title->menu()->aboutToShow();
            for (auto* action : title->menu()->actions())
                if (!action->isSeparator() && action->isEnabled()) enabled << action->text();
        }
        return enabled;
    }

    // The text field of that name, holding the focus of the active window.
    QLineEdit* FocusedField(const char* name) const
    {
        // The window is activated before setFocus, and the wait polls until the application
        // reports the field as focused. On timeout it returns null, so every caller must QVERIFY
        // the result.
        auto* field = qobject_cast<QLineEdit*>(QtSide::Widget(*window->ControlByName(name)));
        QtSide::Widget(*window)->activateWindow();
        field->setFocus();
        return QTest::qWaitFor([&] { return QApplication::focusWidget() == field; }) ? field
                                                                                     : nullptr;
    }

private slots:
    void initTestCase()
    {
        // Waiting for exposure lets later grab() calls and key events reach a window that is
        // actually shown.
        window = winGitHub();
        QVERIFY(QTest::qWaitForWindowExposed(QtSide::Widget(*window)));
    }

    // Typing tests leave the field empty, as it starts, and no menu open.
    void cleanup()
    {
        while (QWidget* menu = QApplication::activePopupWidget()) menu->close();
        // Typing tests reuse TextFieldCommit, so emptying it here stops one test's text from
        // changing the enabled items or results of the next.
        qobject_cast<QLineEdit*>(QtSide::Widget(*window->ControlByName("TextFieldCommit")))
            ->setText({});
    }

    void windowValues()
    {
        QCOMPARE(window->Width(), 600);
        QCOMPARE(window->Height(), 325);
        QCOMPARE(window->Title(), std::string("Velmora Ravelock"));
        QVERIFY(window->Visible());
        QVERIFY(window->repoPath.empty());
        QVERIFY(window->driveLetter.empty());

        auto* top = QtSide::Widget(*window);
        const auto flags = top->windowFlags();
        QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
        QVERIFY(flags.testFlag(Qt::WindowMinimizeButtonHint));
        QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
        QVERIFY(!flags.testFlag(Qt::WindowFullscreenButtonHint));
        // A minimum size equal to the maximum size fixes the window's size.
        QCOMPARE(top->minimumSize(), top->maximumSize());  // not resizable

        // The stored white is not painted: the standard background shows.
        const QImage image = top->grab().toImage();
        // The pixel 5 px in from the bottom-right corner lies outside every control in
        // controls_data. For example, lblWorking ends at x 573 and y 305, inside a 600 by 325
        // window.
        QVERIFY(image.pixelColor(image.width() - 5, image.height() - 5) != QColor(Qt::white));
    }

    void menuBarIsTheOneMainMenuBar()
    {
        // The window's bar is the very object MainMenuBar() returns, and App() reports the same
        // bar.
        QCOMPARE(window->MenuBar(), std::static_pointer_cast<DesktopMenuBar>(MainMenuBar()));
        QCOMPARE(App().MenuBar(), window->MenuBar());
        QStringList shown;
        for (auto* title : MenuBarWidget()->actions()) {
            QStringList items;
            for (auto* action : title->menu()->actions()) {
                const QString keys = action->shortcut().toString();
                // Each item becomes its text, then a space and its shortcut when it has one. A
                // separator becomes "-". For example, the Undo item yields "&Undo Ctrl+Z".
                items << (action->isSeparator() ? "-" : action->text()) +
                             (keys.isEmpty() ? "" : " " + keys);
            }
            shown << title->text() + ": " + items.join(", ");
        }
        QCOMPARE(shown, QStringList({"&File: E&xit",
                                     "&Edit: &Undo Ctrl+Z, -, Cu&t Ctrl+X, &Copy Ctrl+C, "
                                     "&Paste Ctrl+V, &Delete, -, Select &All Ctrl+A",
                                     "&Help: About, License Agreement"}));
    }

    // Each item enables itself as its menu opens: Exit and the Help items
    // always, the Edit items when they can act on the focused field.
    void menuItemsEnableThemselves()
    {
        // Focus has to be in the field because the Edit items judge what they can do from the
        // focused field.
        auto* field = FocusedField("TextFieldCommit");
        QVERIFY(field);
        // With an empty clipboard Paste has nothing to insert, so it stays disabled.
        QGuiApplication::clipboard()->clear();
        field->setText({});
        // An empty field has no text, history or selection, so every Edit item is off.
        QCOMPARE(EnabledItems(), QStringList({"E&xit", "About", "License Agreement"}));
        // Typing gives the field an undo step and text to select. With nothing selected, Cut, Copy
        // and Delete stay off.
        QTest::keyClicks(field, "draft");
        QCOMPARE(EnabledItems(),
                 QStringList({"E&xit", "&Undo", "Select &All", "About", "License Agreement"}));
        // The selection enables Cut, Copy and Delete, and the clipboard text enables Paste.
        field->selectAll();
        QGuiApplication::clipboard()->setText("pasted");
        QCOMPARE(EnabledItems(),
                 QStringList({"E&xit", "&Undo", "Cu&t", "&Copy", "&Paste", "&Delete", "Select &All",
                              "About", "License Agreement"}));
    }

    void editCommandsActOnTheFocusedField_data()
    {
        // altFirst means a lone Alt press and release comes before the keys, so E and the item key
        // are sent without a modifier.
        QTest::addColumn<bool>("altFirst");
        QTest::addColumn<QKeySequence>("keys");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("selected");
        QTest::addColumn<QString>("clipboard");
        // The field holds "draft" typed after "final " was set, with "final"
        // selected and "pasted" on the clipboard. Each command is given by its
        // shortcut, when it has one, and through the Edit menu opened from the
        // keyboard, which takes the focus to the menu bar meanwhile: with
        // Alt+E, or with Alt alone and then E.
        struct Command {
            const char* name;
            QKeySequence shortcut;
            Qt::Key menuKey;
            const char *text, *selected, *clipboard;
        };
        // Traced from "final draft" with "final" selected: Cut leaves " draft" and puts "final" on
        // the clipboard. Undo takes back only the typed "draft", leaving "final ". Delete removes
        // the selection but leaves the clipboard as "pasted". Copy and Select All leave the text
        // as it is.
        const Command commands[] = {
            {"undo", QKeySequence::Undo, Qt::Key_U, "final ", "", "pasted"},
            {"cut", QKeySequence::Cut, Qt::Key_T, " draft", "", "final"},
            {"copy", QKeySequence::Copy, Qt::Key_C, "final draft", "final", "final"},
            {"paste", QKeySequence::Paste, Qt::Key_P, "pasted draft", "", "pasted"},
            {"delete", QKeySequence(), Qt::Key_D, " draft", "", "pasted"},
            {"select all", QKeySequence::SelectAll, Qt::Key_A, "final draft", "final draft",
             "pasted"},
        };
        for (const Command& c : commands) {
            // Delete has no shortcut, so it gets only the two menu rows. Five commands with three
            // rows each, plus two rows for Delete, make seventeen rows.
            if (!c.shortcut.isEmpty()) {
                QTest::addRow("%s, shortcut", c.name)
                    << false << c.shortcut << c.text << c.selected << c.clipboard;
            }
            // A two-chord sequence: Alt+E opens the Edit menu, then the bare item key picks the
            // item.
            QTest::addRow("%s, Alt+E", c.name)
                << false << QKeySequence(Qt::ALT | Qt::Key_E, QKeyCombination(c.menuKey)) << c.text
                << c.selected << c.clipboard;
            QTest::addRow("%s, Alt then E", c.name) << true << QKeySequence(Qt::Key_E, c.menuKey)
                                                    << c.text << c.selected << c.clipboard;
        }
    }

    void editCommandsActOnTheFocusedField()
    {
        QFETCH(bool, altFirst);
        QFETCH(QKeySequence, keys);
        QFETCH(QString, text);
        QFETCH(QString, selected);
        QFETCH(QString, clipboard);
        auto* field = FocusedField("TextFieldCommit");
        QVERIFY(field);
        // QLineEdit::setText clears the undo history, so the typing that follows is the only step
        // that Undo can revert.
        field->setText("final ");
        QTest::keyClicks(field, "draft");
        // Characters 0 to 4 select "final".
        field->setSelection(0, 5);
        QGuiApplication::clipboard()->setText("pasted");
        // Keys go to the window as the system gives them, to an open menu
        // when there is one.
        QWindow* keyboard = QtSide::Widget(*window)->windowHandle();
        if (altFirst) {
            QTest::keyPress(keyboard, Qt::Key_Alt, Qt::AltModifier);
            QTest::keyRelease(keyboard, Qt::Key_Alt);
        }
        QTest::keySequence(keyboard, keys);
        // The command is only finished once the Edit menu has closed, so the checks wait for that
        // first.
        QTRY_VERIFY(!QApplication::activePopupWidget());
        QCOMPARE(field->text(), text);
        QCOMPARE(field->selectedText(), selected);
        QCOMPARE(QGuiApplication::clipboard()->text(), clipboard);
        // After the menu closes, the focus must be back in the field it came from.
        QCOMPARE(QApplication::focusWidget(), field);
    }

    // Each row's tag is a control's name. controls() looks the control up by that tag, so a
    // misspelt tag fails the lookup.
    void controls_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QRect>("place");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("fontSize");
        QTest::addColumn<bool>("bold");
        QTest::addColumn<bool>("underline");
        QTest::addColumn<QColor>("textColour");
        QTest::addColumn<QColor>("background");
        QTest::addColumn<int>("alignment");
        QTest::addColumn<bool>("visible");
        QTest::addColumn<bool>("tabStop");

        // An invalid colour means that colour is not checked.
        const QColor none;
        const QColor black = Rgb(0x000000), white = Rgb(0xFFFFFF), red = Rgb(0xFF0000);
        const int field = int(Kind::TextField), bevel = int(Kind::BevelButton),
                  label = int(Kind::Label), box = int(Kind::CheckBox);
        // Buttons and the check box use alignment 0, because only labels have their alignment
        // compared.
        const int left = Qt::AlignLeft, centre = Qt::AlignHCenter, right = Qt::AlignRight;
        // Rows in Tab order, which is also the order of creation.
        QTest::newRow("TextField1") << field << QRect(161, 20, 419, 22) << "" << 12 << false
                                    << false << black << white << left << true << false;
        QTest::newRow("btnSelectDirectory")
            << bevel << QRect(20, 15, 129, 30) << "Select Directory" << 14 << true << false << black
            << Rgb(0xFFFF80) << 0 << true << false;
        QTest::newRow("btnUpdateRepo")
            << bevel << QRect(20, 233, 139, 30) << "Update Repository" << 14 << true << false
            << black << Rgb(0x80FF80) << 0 << true << false;
        QTest::newRow("lblComment") << label << QRect(12, 52, 115, 20) << "Commit Comment" << 12
                                    << true << false << black << none << right << true << false;
        QTest::newRow("TextFieldCommit") << field << QRect(139, 52, 441, 22) << "" << 12 << false
                                         << false << black << white << left << true << false;
        QTest::newRow("btnCreateRepo")
            << bevel << QRect(171, 233, 268, 30) << "Commit Directory as New Repository" << 14
            << true << false << black << Rgb(0x80FFFF) << 0 << true << false;
        QTest::newRow("lblRepoName") << label << QRect(20, 97, 107, 20) << "Repository Name" << 12
                                     << true << false << black << none << right << true << false;
        QTest::newRow("TextFieldRepoName") << field << QRect(139, 97, 441, 22) << "" << 12 << false
                                           << false << black << white << left << true << false;
        QTest::newRow("lblRepoNameInstruct")
            << label << QRect(139, 120, 441, 20)
            << "The Repository Name (above) is only needed for a new repository." << 12 << false
            << false << red << none << centre << true << false;
        QTest::newRow("lblUserName") << label << QRect(12, 144, 115, 20) << "GitHub User Name" << 12
                                     << true << false << black << none << right << true << false;
        QTest::newRow("TextFieldUserName") << field << QRect(139, 144, 441, 22) << "" << 12 << false
                                           << false << black << white << left << true << false;
        QTest::newRow("lblUserNameInstructions")
            << label << QRect(139, 167, 441, 20)
            << "The User Name (above) is only needed for a new repository." << 12 << false << false
            << red << none << centre << true << false;
        QTest::newRow("llblCommitCommentInstructions")
            << label << QRect(139, 75, 441, 20)
            << "The Commit Comment (above) is only needed for updating repository." << 12 << false
            << false << red << none << centre << true << false;
        QTest::newRow("btnDocumentation")
            << bevel << QRect(451, 233, 129, 30) << "Documentation" << 14 << true << false << black
            << Rgb(0xFFC1FF) << 0 << true << false;
        // lblWorking is the only hidden row. Its font is larger than the others, at 20 px.
        QTest::newRow("lblWorking") << label << QRect(441, 275, 132, 30) << "Working" << 20 << true
                                    << false << red << none << centre << false << false;
        // lblLink is underlined, blue and the only label that is a Tab stop.
        QTest::newRow("lblLink") << label << QRect(239, 275, 121, 30) << "Download Git" << 18
                                 << false << true << Rgb(0x0000FF) << none << left << true << true;
        // The check box gives no colours, so neither its text colour nor its background is
        // checked.
        QTest::newRow("ckbAddSponsor") << box << QRect(20, 199, 100, 20) << "Add Sponsor" << 12
                                       << true << false << none << none << 0 << true << true;
        QTest::newRow("TextFieldSponsor")
            << field << QRect(139, 199, 441, 22)
            << "https://www.paypal.com/donate/?hosted_button_id=VELMORA0DONATE" << 12 << false
            << false << black << white << left << true << false;
    }

    void controls()
    {
        QFETCH(int, kind);
        QFETCH(QRect, place);
        QFETCH(QString, text);
        QFETCH(int, fontSize);
        QFETCH(bool, bold);
        QFETCH(bool, underline);
        QFETCH(QColor, textColour);
        QFETCH(QColor, background);
        QFETCH(int, alignment);
        QFETCH(bool, visible);
        QFETCH(bool, tabStop);

        // The tag is the control's name, as set up in controls_data.
        const std::string name = QTest::currentDataTag();
        const auto control = window->ControlByName(name);
        QVERIFY(control);
        switch (Kind(kind)) {
            case Kind::TextField:
                QVERIFY(std::dynamic_pointer_cast<DesktopTextField>(control));
                break;
            case Kind::BevelButton:
                QVERIFY(std::dynamic_pointer_cast<DesktopBevelButton>(control));
                break;
            case Kind::Label:
                QVERIFY(std::dynamic_pointer_cast<DesktopLabel>(control));
                break;
            case Kind::CheckBox:
                QVERIFY(std::dynamic_pointer_cast<DesktopCheckBox>(control));
                break;
        }
        // The control's own geometry and the widget's geometry must both equal the row's
        // rectangle.
        QCOMPARE(QRect(control->Left(), control->Top(), control->Width(), control->Height()),
                 place);
        QCOMPARE(control->Visible(), visible);
        QVERIFY(control->Enabled());

        QWidget* widget = QtSide::Widget(*control);
        QCOMPARE(widget->geometry(), place);
        QCOMPARE(ShownText(widget), text);
        QCOMPARE(widget->font().pixelSize(), fontSize);
        QCOMPARE(widget->font().bold(), bold);
        QCOMPARE(widget->font().underline(), underline);
        QCOMPARE(widget->font().italic(), false);
        // Only the TabFocus bit counts. A widget that takes focus by click alone still has a
        // tabStop of false.
        QCOMPARE(bool(widget->focusPolicy() & Qt::TabFocus), tabStop);
        // The horizontal mask drops vertical flags such as AlignVCenter before the comparison.
        if (auto* label = qobject_cast<QLabel*>(widget))
            QCOMPARE(int(label->alignment() & Qt::AlignHorizontal_Mask), alignment);

        // Colours as drawn, so that they hold whatever paints them.
        widget->show();
        // Empty text fields draw no text, so their text colour would never be found and is
        // skipped.
        if (textColour.isValid() && !text.isEmpty()) QVERIFY(DrawsColour(widget, textColour));
        if (background.isValid()) {
            // Beside a left-aligned text, or beside a centred caption.
            const QImage image = widget->grab().toImage();
            // A text field's text sits on the left, so its background is sampled near the right
            // edge. Buttons centre their caption, so theirs is sampled 6 px from the left.
            const int x = Kind(kind) == Kind::TextField ? image.width() - 6 : 6;
            QCOMPARE(image.pixelColor(x, image.height() / 2).rgb(), background.rgb());
        }
        // Puts the widget back to its row's visibility, so lblWorking is hidden again for the
        // later tests that share the window.
        widget->setVisible(visible);
    }

    void captionsFitTheirBoxes()
    {
        for (const char* name :
             {"btnSelectDirectory", "btnUpdateRepo", "btnCreateRepo", "btnDocumentation",
              "lblComment", "lblRepoName", "lblUserName", "lblRepoNameInstruct",
              "lblUserNameInstructions", "llblCommitCommentInstructions", "lblWorking", "lblLink",
              "ckbAddSponsor"}) {
            QWidget* widget = QtSide::Widget(*window->ControlByName(name));
            // The needed width is the shown text's advance in the widget's own font.
            int needed = QFontMetrics(widget->font()).horizontalAdvance(ShownText(widget));
            if (qobject_cast<QCheckBox*>(widget)) {
                // A check box also needs room for its indicator and the gap before its text, both
                // taken from the widget's style.
                needed += widget->style()->pixelMetric(QStyle::PM_IndicatorWidth) +
                          widget->style()->pixelMetric(QStyle::PM_CheckBoxLabelSpacing);
            }
            // A QPushButton is allowed 4 extra pixels of margin around its caption.
            if (qobject_cast<QPushButton*>(widget)) needed += 4;
            QVERIFY2(needed <= widget->width(),
                     qPrintable(
                         QString("%1 needs %2 of %3").arg(name).arg(needed).arg(widget->width())));
        }
    }

    // Tab order is checked by cycling: from the link, Tab reaches the box, and from the box it
    // returns to the link. This means no other control sits between them in the chain.
    void onlyTheLinkAndTheCheckBoxAreTabStops()
    {
        auto* link = QtSide::Widget(*window->ControlByName("lblLink"));
        auto* box = QtSide::Widget(*window->ControlByName("ckbAddSponsor"));
        QtSide::Widget(*window)->activateWindow();
        // TabFocusReason starts the chain as a Tab press would.
        link->setFocus(Qt::TabFocusReason);
        QTRY_COMPARE(QApplication::focusWidget(), link);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QTRY_COMPARE(QApplication::focusWidget(), box);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QTRY_COMPARE(QApplication::focusWidget(), link);
    }

    // Each call to winGitHub() returns the same shared pointer that initTestCase stored.
    void sameWindowOnEveryCall() { QCOMPARE(winGitHub(), window); }
};

RAVELOCK_TEST_MAIN(MainWindowTest)
#include "test_main_window.moc"
