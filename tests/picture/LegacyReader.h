#pragma once
#include "puzzle/Colour.h"

#include <cstdint>
#include <span>
#include <vector>

// The reader's first rules, kept as a model: the format chosen by bfOffBits alone, 1024 palette
// bytes, pixels straight after the header and palette, the stride from the header even when it
// is too small, the per-pixel placement, and a read that writes straight into the picture. The
// tests of the fixes show that it fails where the document does not, and that ordinary files
// read to the same pixels as before. Memory-safe (its buffers grow as needed); where the first
// reader's fixed capacities would have been overrun it says so instead.
namespace tamri::test {

struct LegacyResult {
    bool endOfFile = false;
    std::int32_t loadStatus = 0;
    bool newPicture = false;
    std::int32_t width = 0; // as published (unchanged when the read does not complete)
    std::int32_t height = 0;
    std::uint64_t bytesRead = 0;
    // The first reader's fixed arrays: 1900 map entries, 2,220,000 screen values.
    bool beyondFixedMaps = false;
    bool beyondFixedImage = false;
};

// `pixels` is the picture before the read; the read writes into it directly.
LegacyResult legacyRead(std::span<const std::uint8_t> file, std::int32_t screenWidth,
                        std::int32_t screenHeight, std::vector<Colour>& pixels);

} // namespace tamri::test
