#pragma once
#include "puzzle/Colour.h"

#include <cstdint>
#include <optional>
#include <vector>

// Writes GIF files for tests: palette pictures of one or more frames, so that no binary fixture
// lives in git. The LZW data are written without compression (a clear code before the table
// would grow past 9-bit codes), which every decoder reads.
namespace tamri::test {

struct GifFrame {
    // Palette indices, top line first, width x height of the picture.
    std::vector<std::uint8_t> indices;
};

struct GifOptions {
    // The logical screen size written in the header, when it should not be the picture's.
    std::optional<std::uint16_t> screenWidth;
    std::optional<std::uint16_t> screenHeight;
};

// A GIF89a of width x height with a 256-entry global palette (0x00BBGGRR entries; missing ones
// are black). More than one frame makes it an animation that loops.
std::vector<std::uint8_t> writeGif(std::uint16_t width, std::uint16_t height,
                                   const std::vector<Colour>& palette,
                                   const std::vector<GifFrame>& frames,
                                   const GifOptions& options = {});

} // namespace tamri::test
