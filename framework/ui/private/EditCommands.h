#pragma once
// The standard Edit menu items (EditUndo, EditCut, EditCopy, EditPaste,
// EditClear, EditSelectAll), which act on the focused text field or text
// area. For the framework and its tests.
#include "framework/base/private/FrameworkOnly.h"

#include <optional>
#include <string>

class QWidget;

enum class EditCommand { Undo, Cut, Copy, Paste, Clear, SelectAll };

// The command of a standard Edit item, or none for any other item name.
std::optional<EditCommand> EditCommandOfItem(const std::string& itemName);

// Whether the command can act on focus now: Undo when there is something to
// undo, Cut and Clear when an editable field has a selection, Copy when there
// is a selection, Paste when the clipboard holds text and the field is
// editable, Select All when the field holds text.
bool EditCommandApplies(EditCommand command, QWidget* focus);

// Runs the command on focus when it is a text field or text area.
void RunEditCommand(EditCommand command, QWidget* focus);
