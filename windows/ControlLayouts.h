#pragma once
// Builders for the stored layouts of the program's controls: each gives the
// whole list of a control's values, with the values every control of its
// kind shares filled in.
#include <cstdint>
#include <string>

#include "framework/ui/Properties.h"

namespace layout {

// The window edges whose distance a control keeps as the window resizes.
struct Locks {
    bool left = true;
    bool top = true;
    bool right = false;
    bool bottom = false;
};
inline constexpr Locks kStretchesWithWindow{true, true, true, true};
inline constexpr Locks kFollowsBottomRight{false, false, true, true};

struct Place {
    std::int64_t left;
    std::int64_t top;
    std::int64_t width;
    std::int64_t height;
    Locks locks{};
};

struct Font {
    double size;
    bool bold = false;
    bool underline = false;
    const char* name = "System";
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
// An empty, editable text area with a vertical scroll bar.
PropertyList TextArea(const std::string& name, std::int64_t tabIndex, Place place, Font font);
// An image viewer that takes the focus by Tab.
PropertyList ImageViewer(const std::string& name, std::int64_t tabIndex, Place place);

// A window's own values; Window adds those that every window of the
// program shares.
struct WindowValues {
    std::int64_t width;
    std::int64_t height;
    std::string title;
    bool hasCloseButton = false;
    bool hasMinimizeButton = false;
    bool resizeable = false;
    bool visible = true;
};
PropertyList Window(const WindowValues& window);

}  // namespace layout
