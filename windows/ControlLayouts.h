#pragma once
// Builders for the stored layouts of the program's controls: each gives the
// whole list of a control's values, with the values every control of its
// kind shares filled in.
#include <cstdint>
#include <string>

#include "framework/Properties.h"

namespace layout {

struct Place {
    std::int64_t left;
    std::int64_t top;
    std::int64_t width;
    std::int64_t height;
};

struct Font {
    double size;
    bool bold = false;
    bool underline = false;
};

// Index is the lowest 32-bit integer: no control belongs to a control set.
inline constexpr std::int64_t kNoControlSet = -2147483648LL;

// Name, place, font, Tab index and the flags every control carries.
PropertyList Common(const std::string& name, std::int64_t tabIndex, Place place, Font font,
                    bool visible = true);

// Each appends the kind's own values to Common.
PropertyList TextField(const std::string& name, std::int64_t tabIndex, Place place,
                       const std::string& text);
PropertyList BevelButton(const std::string& name, std::int64_t tabIndex, Place place,
                         const std::string& caption, Font font);
PropertyList Label(const std::string& name, std::int64_t tabIndex, Place place,
                   const std::string& text, Font font, std::int64_t alignment, bool tabStop,
                   bool multiline = false, bool visible = true);
PropertyList CheckBox(const std::string& name, std::int64_t tabIndex, Place place,
                      const std::string& caption, Font font);
PropertyList Button(const std::string& name, std::int64_t tabIndex, Place place,
                    const std::string& caption, Font font);

// The values shared by every window of the program, after its own.
PropertyList Window(std::int64_t width, std::int64_t height, const std::string& title,
                    bool hasCloseButton, bool hasMinimizeButton, bool resizeable, bool visible);

}  // namespace layout
