#include "windows/ControlLayouts.h"

namespace layout {

namespace {

void Append(PropertyList& list, PropertyList more)
{
    list.insert(list.end(), std::make_move_iterator(more.begin()),
                std::make_move_iterator(more.end()));
}

}  // namespace

PropertyList Common(const std::string& name, std::int64_t tabIndex, Place place, Font font,
                    bool visible)
{
    return {
        {"Name", name},
        {"Index", kNoControlSet},
        {"Left", place.left},
        {"Top", place.top},
        {"Width", place.width},
        {"Height", place.height},
        {"LockLeft", true},
        {"LockTop", true},
        {"LockRight", false},
        {"LockBottom", false},
        {"TabIndex", tabIndex},
        {"TabPanelIndex", std::int64_t{0}},
        {"FontName", std::string("System")},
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
    Append(list, {
                     {"Caption", caption},
                     {"Default", true},
                     {"Cancel", false},
                     {"MacButtonStyle", std::int64_t{0}},
                     {"TabStop", true},
                 });
    return list;
}

PropertyList Window(std::int64_t width, std::int64_t height, const std::string& title,
                    bool hasCloseButton, bool hasMinimizeButton, bool resizeable, bool visible)
{
    return {
        {"Width", width},
        {"Height", height},
        {"MinimumWidth", std::int64_t{64}},
        {"MinimumHeight", std::int64_t{64}},
        {"MaximumWidth", std::int64_t{32000}},
        {"MaximumHeight", std::int64_t{32000}},
        {"Type", std::int64_t{0}},
        {"Title", title},
        {"HasCloseButton", hasCloseButton},
        {"HasMaximizeButton", false},
        {"HasMinimizeButton", hasMinimizeButton},
        {"HasFullScreenButton", false},
        {"HasTitleBar", true},
        {"Resizeable", resizeable},
        {"FullScreen", false},
        {"DefaultLocation", std::int64_t{2}},
        {"Visible", visible},
        {"HasBackgroundColor", false},
    };
}

}  // namespace layout
