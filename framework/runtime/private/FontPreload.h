#pragma once
#include "framework/base/private/FrameworkOnly.h"

#include <thread>

// Reads the system's font configuration on a thread of its own for as long
// as the object lives. Both reading it and starting the application object
// take some milliseconds before the first window can show its text; with the
// object around the application object's start, they overlap, and Qt finds
// the configuration read when it asks for it. Where Qt's fonts do not come
// from fontconfig, it does nothing.
class FontPreload {
public:
    FontPreload();
    // Waits until the configuration has been read.
    ~FontPreload();
    FontPreload(const FontPreload&) = delete;
    FontPreload& operator=(const FontPreload&) = delete;

private:
    std::thread reader_;
};
