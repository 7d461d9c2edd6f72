#pragma once
// The file layer's checks that read the same on every platform, for its
// tests on each: what a text file holds after Write and WriteLine, byte for
// byte (the platforms differ only in the line end that WriteLine writes),
// and what an atomic replace leaves before and after a failed Close.
#include <QMetaType>

#include "framework/files/TextOutputStream.h"

Q_DECLARE_METATYPE(TextOutputStream::CreateMode)

// The rows: each way of creating the file, over nothing or over a longer
// file.
void ExactBytesRows();
// Writes the row's file in a folder of its own and compares its bytes.
void CheckExactBytes();

// Until Close, the old file shows; dropped without Close, the old file stays
// and the temporary goes.
void CheckAtomicReplaceShowsNothingBeforeClose();

// The rename at Close fails, as root too: a folder that is not empty has
// taken the file's place. The error carries a message, and the temporary
// file goes.
void CheckAtomicReplaceFailingAtCloseKeepsWhatIsThere();
