/*
 * Each control builder starts from Common's values and appends its own kind's values after them,
 * in the order written, giving one PropertyList per control. Window stands apart: it builds a
 * window's list directly from WindowValues and does not use Common. Any value that is not a
 * parameter is fixed here, so every control of a kind shares it.
 */
#include "windows/ControlLayouts.h"

namespace layout {

namespace {

void Append(PropertyList& list, PropertyList more)
{
    // The values are moved rather than copied; more is a temporary that is not used again.
    list.insert(list.end(), std::make_move_iterator(more.begin()),
                std::make_move_iterator(more.end()));
}

}  // namespace

PropertyList Common(const std::string& name, std::int64_t tabIndex, Place place, Font font,
                    bool visible)
{
    // Every control gets kNoControlSet as Index, along with Italic off, Enabled on and a FontUnit
    // of 0. FontName is copied from the C string into a std::string.
    return {
        {"Name", name},
        {"Index", kNoControlSet},
        {"Left", place.left},
        {"Top", place.top},
        {"Width", place.width},
        {"Height", place.height},
        {"LockLeft", place.locks.left},
        {"LockTop", place.locks.top},
        {"LockRight", place.locks.right},
        {"LockBottom", place.locks.bottom},
        {"TabIndex", tabIndex},
        {"TabPanelIndex", std::int64_t{0}},
        {"FontName", std::string(font.name)},
        {"FontSize", font.size},
        {"FontUnit", std::int64_t{0}},
        {"Bold", font.bold},
        {"Italic", false},
        {"Underline", font.underline},
        {"Enabled", true},
        {"Visible", visible},
        {"Transparent", false},
        {"Tooltip", std::string()},
        {"AllowAutoDeactivate", true},
    };
}

PropertyList TextField(const std::string& name, std::int64_t tabIndex, Place place,
                       const std::string& text)
{
    // A text field takes no font argument: it always gets size 12, not bold, not underlined, in
    // the face named "System" by Font's defaults.
    auto list = Common(name, tabIndex, place, Font{12});
    Append(list, {
                     {"Text", text},
                     {"HasBorder", true},
                     {"ReadOnly", false},
                     {"Password", false},
                     {"AllowFocusRing", true},
                     {"TabStop", false},
                     {"AllowTabs", false},
                     {"AllowSpellChecking", false},
                     {"MaximumCharactersAllowed", std::int64_t{0}},
                     {"Format", std::string()},
                     {"Hint", std::string()},
                     {"ValidationMask", std::string()},
                     {"TextAlignment", std::int64_t{0}},
                 });
    return list;
}

PropertyList BevelButton(const std::string& name, std::int64_t tabIndex, Place place,
                         const std::string& caption, Font font)
{
    auto list = Common(name, tabIndex, place, font);
    Append(list, {
                     {"Caption", caption},
                     {"HasBackgroundColor", true},
                     {"CaptionAlignment", std::int64_t{3}},
                     {"CaptionPosition", std::int64_t{1}},
                     {"CaptionDelta", std::int64_t{0}},
                     {"IconAlignment", std::int64_t{0}},
                     {"IconDeltaX", std::int64_t{0}},
                     {"IconDeltaY", std::int64_t{0}},
                     {"BevelStyle", std::int64_t{0}},
                     {"ButtonStyle", std::int64_t{0}},
                     {"MenuStyle", std::int64_t{0}},
                     {"Value", false},
                     {"AllowFocus", true},
                     {"AllowTabStop", false},
                     {"InitialParent", std::string()},
                     {"PanelIndex", std::int64_t{0}},
                 });
    return list;
}

PropertyList Label(const std::string& name, std::int64_t tabIndex, Place place,
                   const std::string& text, Font font, std::int64_t alignment, bool tabStop,
                   bool multiline, bool visible)
{
    // Label is the only builder that passes visible on to Common, so only a label can start
    // hidden; every other control is built with Visible true.
    auto list = Common(name, tabIndex, place, font, visible);
    Append(list, {
                     {"Text", text},
                     {"TextAlignment", alignment},
                     {"Multiline", multiline},
                     {"Selectable", false},
                     {"TabStop", tabStop},
                 });
    return list;
}

PropertyList CheckBox(const std::string& name, std::int64_t tabIndex, Place place,
                      const std::string& caption, Font font)
{
    auto list = Common(name, tabIndex, place, font);
    // Unlike a text field, a check box is a Tab stop.
    Append(list, {
                     {"Caption", caption},
                     {"VisualState", std::int64_t{0}},
                     {"TabStop", true},
                 });
    return list;
}

PropertyList Button(const std::string& name, std::int64_t tabIndex, Place place,
                    const std::string& caption, Font font)
{
    auto list = Common(name, tabIndex, place, font);
    // Every button built here is marked Default.
    Append(list, {
                     {"Caption", caption},
                     {"Default", true},
                     {"Cancel", false},
                     {"MacButtonStyle", std::int64_t{0}},
                     {"TabStop", true},
                 });
    return list;
}

PropertyList TextArea(const std::string& name, std::int64_t tabIndex, Place place, Font font)
{
    auto list = Common(name, tabIndex, place, font);
    // A text area always starts empty. Spell checking and styled text are on, unlike a text field.
    Append(list, {
                     {"Text", std::string()},
                     {"TabStop", false},
                     {"Multiline", true},
                     {"HasVerticalScrollbar", true},
                     {"HasHorizontalScrollbar", false},
                     {"HasBorder", true},
                     {"ReadOnly", false},
                     {"AllowStyledText", true},
                     {"AllowSpellChecking", true},
                     {"AllowTabs", false},
                     {"HideSelection", true},
                     {"AllowFocusRing", true},
                     {"MaximumCharactersAllowed", std::int64_t{0}},
                     {"Format", std::string()},
                     {"ValidationMask", std::string()},
                     {"TextAlignment", std::int64_t{0}},
                     {"LineHeight", std::int64_t{0}},
                     {"LineSpacing", 1.0},
                     {"UnicodeMode", std::int64_t{1}},
                 });
    return list;
}

PropertyList ImageViewer(const std::string& name, std::int64_t tabIndex, Place place)
{
    // An image viewer has no caller-given font, but Common still needs one, so it gets Font{0}.
    auto list = Common(name, tabIndex, place, Font{0});
    Append(list, {{"AllowTabStop", true}});
    return list;
}

PropertyList Window(const WindowValues& window)
{
    // The minimum size of 64, the maximum of 32000, and the missing maximize and full-screen
    // buttons are the same for every window. There is no Name, Index or Lock value, because Common
    // is not used.
    return {
        {"Width", window.width},
        {"Height", window.height},
        {"MinimumWidth", std::int64_t{64}},
        {"MinimumHeight", std::int64_t{64}},
        {"MaximumWidth", std::int64_t{32000}},
        {"MaximumHeight", std::int64_t{32000}},
        {"Type", std::int64_t{0}},
        {"Title", window.title},
        {"HasCloseButton", window.hasCloseButton},
        {"HasMaximizeButton", false},
        {"HasMinimizeButton", window.hasMinimizeButton},
        {"HasFullScreenButton", false},
        {"HasTitleBar", true},
        {"Resizeable", window.resizeable},
        {"FullScreen", false},
        {"DefaultLocation", std::int64_t{2}},
        {"Visible", window.visible},
        {"HasBackgroundColor", false},
    };
}

}  // namespace layout
