// Menus: the menu-bar model shown as a QMenuBar, the standard Edit items on
// the focused field, automatic enabling, and the window's menu handlers.
#include <QtTest>

#include <QClipboard>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <optional>

#include "framework/ui/DesktopMenuBar.h"
#include "framework/ui/DesktopMenuItem.h"
#include "framework/ui/DesktopTextArea.h"
#include "framework/ui/DesktopTextField.h"
#include "framework/ui/private/QtSide.h"
#include "support/TestWindow.h"

// How an item is chosen: as a mouse click does, or from the keyboard.
enum class Route { Mouse, AltE, AltThenE };
// Registering Route lets it be a data column for editItemsActOnTheFocusedField.
Q_DECLARE_METATYPE(Route)

namespace {

// Every item built here is AutoEnabled. Item picks the class; DesktopQuitMenuItem is passed only
// for the Exit item. Shortcut defaults to an empty string, while the separator passes std::nullopt
// instead.
template <class Item = DesktopMenuItem>
std::shared_ptr<DesktopMenuItem> MenuItem(const std::string& name, const std::string& text,
                                          std::optional<std::string> shortcut = std::string())
{
    auto item = std::make_shared<Item>();
    item->Name = name;
    item->Text = text;
    item->AutoEnabled = true;
    item->Shortcut = std::move(shortcut);
    return item;
}

// Builds three top menus, File, Edit and Help. "&" marks the letter used from the keyboard, and
// the text "-" makes EditSeparator1 a separator, which menuBarShowsTheModel checks.
std::shared_ptr<DesktopMenuBar> MenuBarModel()
{
    auto file = MenuItem("FileMenu", "&File");
    file->AddMenu(MenuItem<DesktopQuitMenuItem>("FileQuit", "E&xit"));
    auto edit = MenuItem("EditMenu", "&Edit");
    edit->AddMenu(MenuItem("EditUndo", "&Undo", "Ctrl+Z"));
    edit->AddMenu(MenuItem("EditSeparator1", "-", std::nullopt));
    edit->AddMenu(MenuItem("EditCut", "Cu&t", "Ctrl+X"));
    edit->AddMenu(MenuItem("EditCopy", "&Copy", "Ctrl+C"));
    edit->AddMenu(MenuItem("EditPaste", "&Paste", "Ctrl+V"));
    edit->AddMenu(MenuItem("EditClear", "&Delete"));
    edit->AddMenu(MenuItem("EditSelectAll", "Select &All", "Ctrl+A"));
    auto help = MenuItem("HelpMenu", "&Help");
    help->AddMenu(MenuItem("HelpAbout", "About"));
    auto bar = std::make_shared<DesktopMenuBar>();
    for (const auto& menu : {file, edit, help}) bar->AddMenu(menu);
    return bar;
}

// A shown window with the menu bar and one text field or text area.
struct EditingWindow {
    // textProperty names the Qt property that holds the widget's text: "plainText" for the text
    // area and "text" for the text field. Text and SetText use it, so they work for either kind.
    explicit EditingWindow(bool textArea) : textProperty(textArea ? "plainText" : "text")
    {
        // The menu bar model is set before Construct, so it is built together with the window.
        window->SetMenuBar(MenuBarModel());
        // The lambda captures the constructor's textArea parameter by reference. This only works
        // because Construct, a few lines below, runs the lambda before the constructor returns.
        window->createControls = [&](TestWindow& w) {
            const PropertyList place = {{"Width", std::int64_t{200}},
                                        {"Height", std::int64_t{100}}};
            // Storing the control as DesktopUIControl lets one member hold either the text area or
            // the text field.
            field = textArea ? std::shared_ptr<DesktopUIControl>(
                                   AddTestControl<DesktopTextArea>(w, "txtEdit", place))
                             : AddTestControl<DesktopTextField>(w, "txtEdit", place);
        };
        window->Construct();
        // The field takes the focus, so the Edit items act on it.
        QtSide::Widget(*field)->setFocus();
    }
    ~EditingWindow() { window->Close(); }

    // Finds the QAction whose object name is the model item's Name. It returns null when no action
    // has that name.
    QAction* Item(const char* name) const
    {
        return QtSide::Widget(*window)->findChild<QAction*>(name);
    }
    // Triggering the action runs the item the way a mouse choice does, without opening the menu.
    void Choose(const char* name) const { Item(name)->trigger(); }
    // Chooses the Edit item from the keyboard, by its underlined letter,
    // with the keys going to the window as the system gives them: Alt+E, or
    // Alt alone and then E. The menu bar holds the focus meanwhile.
    void ChooseFromKeyboard(const char* name, bool altFirst) const
    {
        // The keys go to the QWindow rather than the widget, so they pass through Qt's
        // window-level dispatch in the same way keys from the system do.
        QWindow* keyboard = QtSide::Widget(*window)->windowHandle();
        if (altFirst) {
            QTest::keyPress(keyboard, Qt::Key_Alt, Qt::AltModifier);
            QTest::keyRelease(keyboard, Qt::Key_Alt);
        }
        // With altFirst, E is sent without a modifier after the lone Alt press. Otherwise it is
        // sent as the single chord Alt+E.
        QTest::keyClick(keyboard, Qt::Key_E, altFirst ? Qt::NoModifier : Qt::AltModifier);
        // The underlined letter is read from the item's text. For example, "Cu&t" gives Alt+T, and
        // .key() keeps only Key_T, which is sent without Alt because the menu is already open.
        QTest::keyClick(keyboard, QKeySequence::mnemonic(Item(name)->text())[0].key());
    }
    QString Text() const { return QtSide::Widget(*field)->property(textProperty).toString(); }
    void SetText(const QString& text) const
    {
        QtSide::Widget(*field)->setProperty(textProperty, text);
    }
    // Opens the menu as far as its items' enabling goes.
    void Open(const char* menu) const
    {
        // Emitting aboutToShow runs the menu's enabling pass without showing the popup. The QMenu
        // is found by the model name, such as "EditMenu".
        QtSide::Widget(*window)->findChild<QMenu*>(menu)->aboutToShow();
    }

    // Members are initialised before the constructor body runs, so the window already exists when
    // SetMenuBar is called.
    std::shared_ptr<TestWindow> window = std::make_shared<TestWindow>();
    std::shared_ptr<DesktopUIControl> field;
    const char* textProperty;
};

}  // namespace

class FrameworkMenusTest : public QObject {
    Q_OBJECT

private slots:
    // The expected texts keep their "&". Items built with an empty shortcut expect an empty
    // QKeySequence.
    void menuBarShowsTheModel_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QKeySequence>("shortcut");
        QTest::newRow("quit") << "FileQuit"
                              << "E&xit" << QKeySequence();
        QTest::newRow("undo") << "EditUndo"
                              << "&Undo" << QKeySequence(Qt::CTRL | Qt::Key_Z);
        QTest::newRow("select all") << "EditSelectAll"
                                    << "Select &All" << QKeySequence(Qt::CTRL | Qt::Key_A);
        QTest::newRow("delete") << "EditClear"
                                << "&Delete" << QKeySequence();
        QTest::newRow("about") << "HelpAbout"
                               << "About" << QKeySequence();
    }

    void menuBarShowsTheModel()
    {
        QFETCH(QString, item);
        QFETCH(QString, text);
        QFETCH(QKeySequence, shortcut);
        EditingWindow editing(false);
        // The window's widget is treated as a QMainWindow, so its QMenuBar can be read.
        QMenuBar* bar = static_cast<QMainWindow*>(QtSide::Widget(*editing.window))->menuBar();
        QStringList titles;
        // The bar's top-level actions carry the menu titles, in the order the model added them.
        for (QAction* menu : bar->actions()) titles << menu->text();
        QCOMPARE(titles, QStringList({"&File", "&Edit", "&Help"}));
        QAction* action = editing.Item(item.toUtf8().constData());
        QCOMPARE(action->text(), text);
        QCOMPARE(action->shortcut(), shortcut);
        QVERIFY(editing.Item("EditSeparator1")->isSeparator());
        // The menu bar sits above the content area, which keeps its size.
        QVERIFY(QTest::qWaitForWindowExposed(QtSide::Widget(*editing.window)));
        // 200 is the content height a TestWindow has when no size is given (the locked-controls
        // test also starts from 300 by 200). The check is that the menu bar does not take any of
        // that height.
        QCOMPARE(editing.window->Height(), 200);
    }

    // There are six rows: each of the two kinds of control is paired with all three Routes.
    void editItemsActOnTheFocusedField_data()
    {
        QTest::addColumn<bool>("textArea");
        QTest::addColumn<Route>("route");
        for (const auto& [control, textArea] :
             {std::pair{"text field", false}, {"text area", true}}) {
            QTest::addRow("%s, mouse", control) << textArea << Route::Mouse;
            QTest::addRow("%s, Alt+E", control) << textArea << Route::AltE;
            QTest::addRow("%s, Alt then E", control) << textArea << Route::AltThenE;
        }
    }

    void editItemsActOnTheFocusedField()
    {
        QFETCH(bool, textArea);
        QFETCH(Route, route);
        EditingWindow editing(textArea);
        QWidget* field = QtSide::Widget(*editing.field);
        // The keyboard routes send keys to the window, so the window must be active first.
        QVERIFY(QTest::qWaitForWindowActive(QtSide::Widget(*editing.window)));
        const auto choose = [&](const char* item) {
            if (route == Route::Mouse) {
                editing.Choose(item);
            } else {
                editing.ChooseFromKeyboard(item, route == Route::AltThenE);
            }
            // The menu closes and the focus returns to the field.
            QTRY_COMPARE(QApplication::focusWidget(), field);
        };
        editing.SetText("hello");
        // The clipboard is cleared, so the "hello" checked below can only have come from Copy.
        QGuiApplication::clipboard()->clear();

        choose("EditSelectAll");
        choose("EditCopy");
        QCOMPARE(QGuiApplication::clipboard()->text(), "hello");
        // Delete removes the selected text, which is all of it, and leaves the clipboard
        // untouched.
        choose("EditClear");
        QCOMPARE(editing.Text(), "");
        choose("EditPaste");
        // The second paste inserts after the first, giving "hellohello".
        choose("EditPaste");
        QCOMPARE(editing.Text(), "hellohello");
        // Undo takes back only the last paste, which leaves "hello".
        choose("EditUndo");
        QCOMPARE(editing.Text(), "hello");
        choose("EditSelectAll");
        choose("EditCut");
        QCOMPARE(editing.Text(), "");
        QCOMPARE(QGuiApplication::clipboard()->text(), "hello");
    }

    // At first the field is empty and the clipboard holds text, so of the Edit items only Paste is
    // enabled. After text is set and selected, Cut, Copy, Delete and Select All become enabled.
    void autoEnabledItemsFollowTheFocusedField()
    {
        EditingWindow editing(false);
        QGuiApplication::clipboard()->setText("pasted");
        editing.Open("EditMenu");
        for (const char* item : {"EditUndo", "EditCut", "EditCopy", "EditClear", "EditSelectAll"}) {
            QVERIFY2(!editing.Item(item)->isEnabled(), item);
        }
        QVERIFY(editing.Item("EditPaste")->isEnabled());

        editing.SetText("hello");
        // selectAll is called by name through the meta-object system, so the test needs no cast to
        // the widget's class.
        QMetaObject::invokeMethod(QtSide::Widget(*editing.field), "selectAll");
        // The menu is opened again, because enabling is worked out only when the menu is about to
        // show.
        editing.Open("EditMenu");
        for (const char* item : {"EditCut", "EditCopy", "EditClear", "EditSelectAll"}) {
            QVERIFY2(editing.Item(item)->isEnabled(), item);
        }

        // An item with neither a handler nor a standard action stays disabled
        // until the window registers a handler for it.
        editing.Open("HelpMenu");
        QVERIFY(!editing.Item("HelpAbout")->isEnabled());
        // Registering a handler for HelpAbout takes effect at the next enabling pass, so the Help
        // menu is opened again after it.
        editing.window->AddMenuHandler("HelpAbout", [] { return true; });
        editing.Open("HelpMenu");
        QVERIFY(editing.Item("HelpAbout")->isEnabled());
        editing.Open("FileMenu");
        // FileQuit is enabled without any registered handler.
        QVERIFY(editing.Item("FileQuit")->isEnabled());
    }

    // The enabled state left over from the last time the menu was opened does not block the
    // keyboard shortcuts.
    void shortcutsWorkWhileTheMenusAreClosed()
    {
        EditingWindow editing(false);
        editing.SetText("typed");
        // The menu was last opened without a selection, leaving Copy disabled.
        editing.Open("EditMenu");
        QVERIFY(!editing.Item("EditCopy")->isEnabled());
        QGuiApplication::clipboard()->clear();
        QWidget* field = QtSide::Widget(*editing.field);
        // The field's window is activated, so the Ctrl key clicks reach the field.
        field->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(QtSide::Widget(*editing.window)));
        QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
        // Ctrl+A selects "typed", and Ctrl+C copies it even though the Copy item is shown as
        // disabled.
        QTest::keyClick(field, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(), "typed");
    }

    void handlerRunsWhenItsItemIsChosen_data()
    {
        QTest::addColumn<bool>("handled");
        QTest::newRow("handled") << true;
        QTest::newRow("passed on to the standard action") << false;
    }

    // The handler runs exactly once either way. When it returns true, the standard Select All does
    // not run and nothing is selected. When it returns false, the standard action runs and the
    // text ends up selected.
    void handlerRunsWhenItsItemIsChosen()
    {
        QFETCH(bool, handled);
        EditingWindow editing(false);
        editing.SetText("hello");
        int calls = 0;
        editing.window->AddMenuHandler("EditSelectAll", [&] {
            ++calls;
            return handled;
        });
        editing.Choose("EditSelectAll");
        QCOMPARE(calls, 1);
        // The cast to QLineEdit holds because the window was built with a text field.
        QCOMPARE(static_cast<QLineEdit*>(QtSide::Widget(*editing.field))->hasSelectedText(),
                 !handled);
    }
};

QTEST_MAIN(FrameworkMenusTest)
#include "test_framework_menus.moc"
