/*
 * Maps Edit menu item names to edit commands, decides whether a command applies to the focused
 * text widget, and runs it there. EditCommandApplies and RunEditCommand both go through
 * VisitTextWidget, which finds the widget's class by cast and hands it to a generic lambda.
 * StateOf reduces that widget to an EditState, which Applies judges against each command's rule,
 * and Run calls the widget's own slot for the command. A focus that is null, or is none of
 * QLineEdit, QPlainTextEdit and QTextEdit, gives false and runs nothing.
 */
#include "framework/ui/private/EditCommands.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <map>

namespace {

// The four facts Applies needs, read by StateOf, so that one rule table serves all three widget
// classes.
struct EditState {
    bool editable = false;
    bool hasSelection = false;
    bool canUndo = false;
    bool hasText = false;
};

EditState StateOf(const QLineEdit& edit)
{
    return {!edit.isReadOnly(), edit.hasSelectedText(), edit.isUndoAvailable(),
            !edit.text().isEmpty()};
}

// QPlainTextEdit and QTextEdit.
template <class TextEdit>
EditState StateOf(const TextEdit& edit)
{
    // In these widgets the selection belongs to the cursor, while undo and emptiness belong to the
    // document.
    return {!edit.isReadOnly(), edit.textCursor().hasSelection(),
            edit.document()->isUndoAvailable(), !edit.document()->isEmpty()};
}

void DeleteSelection(QLineEdit& edit)
{
    // Inserting an empty string replaces the selection with nothing, which removes it without
    // touching the clipboard, unlike cut.
    edit.insert(QString());
}

template <class TextEdit>
void DeleteSelection(TextEdit& edit)
{
    edit.insertPlainText(QString());
}

template <class Edit>
void Run(EditCommand command, Edit& edit)
{
    switch (command) {
        case EditCommand::Undo:
            edit.undo();
            break;
        case EditCommand::Cut:
            edit.cut();
            break;
        case EditCommand::Copy:
            edit.copy();
            break;
        case EditCommand::Paste:
            edit.paste();
            break;
        case EditCommand::Clear:
            DeleteSelection(edit);
            break;
        case EditCommand::SelectAll:
            edit.selectAll();
            break;
    }
}

// Copy needs only a selection, so it stays available in read-only widgets. Paste reads the
// clipboard at every call, so an empty clipboard turns it off. The return after the switch covers
// a value outside the enum.
bool Applies(EditCommand command, const EditState& state)
{
    switch (command) {
        case EditCommand::Undo:
            return state.editable && state.canUndo;
        case EditCommand::Cut:
        case EditCommand::Clear:
            return state.editable && state.hasSelection;
        case EditCommand::Copy:
            return state.hasSelection;
        case EditCommand::Paste:
            return state.editable && !QGuiApplication::clipboard()->text().isEmpty();
        case EditCommand::SelectAll:
            return state.hasText;
    }
    return false;
}

// Calls visit with focus as its text widget class; does nothing for others.
template <class Visit>
void VisitTextWidget(QWidget* focus, Visit visit)
{
    if (auto* line = qobject_cast<QLineEdit*>(focus)) {
        visit(*line);
    } else if (auto* plain = qobject_cast<QPlainTextEdit*>(focus)) {
        visit(*plain);
    } else if (auto* rich = qobject_cast<QTextEdit*>(focus)) {
        visit(*rich);
    }
}

}  // namespace

std::optional<EditCommand> EditCommandOfItem(const std::string& itemName)
{
    // Built on first use; a name not in the table gives nullopt, which leaves that menu item to
    // other handling.
    static const std::map<std::string, EditCommand, std::less<>> commands = {
        {"EditUndo", EditCommand::Undo},   {"EditCut", EditCommand::Cut},
        {"EditCopy", EditCommand::Copy},   {"EditPaste", EditCommand::Paste},
        {"EditClear", EditCommand::Clear}, {"EditSelectAll", EditCommand::SelectAll},
    };
    auto command = commands.find(itemName);
    if (command == commands.end()) return std::nullopt;
    return command->second;
}

bool EditCommandApplies(EditCommand command, QWidget* focus)
{
    // Stays false when focus is null or no text widget, because VisitTextWidget then calls no
    // lambda.
    bool applies = false;
    VisitTextWidget(focus, [&](const auto& edit) { applies = Applies(command, StateOf(edit)); });
    return applies;
}

void RunEditCommand(EditCommand command, QWidget* focus)
{
    VisitTextWidget(focus, [&](auto& edit) { Run(command, edit); });
}
