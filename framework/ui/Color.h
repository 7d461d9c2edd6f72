#pragma once
#include <cstdint>

// A 24-bit RGB colour, written &cRRGGBB in layouts: Color{0xFF0000} is red.
struct Color {
    std::uint32_t rgb = 0;
    int Red() const { return static_cast<int>((rgb >> 16) & 0xFF); }
    int Green() const { return static_cast<int>((rgb >> 8) & 0xFF); }
    int Blue() const { return static_cast<int>(rgb & 0xFF); }
    bool operator==(const Color&) const = default;
};

// The colour a control or window is given. It holds one colour, used in both
// the light and the dark appearance.
class ColorGroup {
public:
    explicit ColorGroup(Color color) : color_(color) {}
    Color Value() const { return color_; }

private:
    Color color_;
};
