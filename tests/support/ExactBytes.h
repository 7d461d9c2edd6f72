#pragma once
// What a text file holds after Write and WriteLine, byte for byte, whichever
// way it is created: one table for the file layer's tests on every
// platform, which differ only in the line end that WriteLine writes.
#include <QMetaType>

#include "framework/files/TextOutputStream.h"

Q_DECLARE_METATYPE(TextOutputStream::CreateMode)

// The rows: each way of creating the file, over nothing or over a longer
// file.
void ExactBytesRows();
// Writes the row's file in a folder of its own and compares its bytes.
void CheckExactBytes();
