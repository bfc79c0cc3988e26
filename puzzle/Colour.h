#pragma once
#include <cstdint>

namespace tamri {

// Pixels, pens and brushes are 0x00BBGGRR throughout the core: red in the low byte.
using Colour = std::uint32_t;

constexpr Colour rgb(int red, int green, int blue)
{
    return static_cast<Colour>(red & 0xff) | static_cast<Colour>(green & 0xff) << 8 |
           static_cast<Colour>(blue & 0xff) << 16;
}

constexpr int redOf(Colour c) { return static_cast<int>(c & 0xff); }
constexpr int greenOf(Colour c) { return static_cast<int>(c >> 8 & 0xff); }
constexpr int blueOf(Colour c) { return static_cast<int>(c >> 16 & 0xff); }

// The screen wants 0xffRRGGBB (QImage::Format_RGB32); convert once, where pixels leave the core.
std::uint32_t toScreenPixel(Colour c);

} // namespace tamri
