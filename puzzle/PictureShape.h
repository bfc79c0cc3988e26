#pragma once
#include <cstdint>

namespace tamri {

// What the game does with a picture whose shape the fit does not take: the player's choice, kept
// with a saved game so that its picture is fitted again the same way.
enum class PictureShape : std::uint8_t {
    ShowWhole,   // scaled to fit inside the area, centred over a blurred copy of itself
    CropToFit,   // its centred part with the area's proportions
    OnlyFitting, // refused, as the game always did; never enlarged
};

} // namespace tamri
