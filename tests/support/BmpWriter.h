#pragma once
#include "puzzle/Colour.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <vector>

// Writes small bitmap files for tests, so that no binary fixture lives in git. Every header field
// can be overridden and the layout bent (stride, padding, gaps, truncation), so the same writer
// makes ordinary files and hostile ones.
namespace tamri::test {

// Pixel values in file order: pixels[r * width + c] is column c of the r-th row in the file
// (the bottom row of an ordinary bottom-up file). For 24- and 32-bit data a value is a colour
// 0x00BBGGRR (32-bit data write bits 24-31 as the fourth byte); for 8-bit data it is a palette
// index (the low byte is written).
struct BmpImage {
    std::int32_t width = 0;
    std::int32_t height = 0;
    std::vector<std::uint32_t> pixels;
};

struct BmpOptions {
    // Layout of the pixel data: 8 (one index byte), 24 (blue, green, red) or 32 (blue, green,
    // red, fourth byte). biBitCount is written as this unless overridden.
    int bitsPerPixel = 24;
    // Bytes of info header written (40, 108, 124 or any other value >= 40; bytes after the
    // first 40 are zero). biSize is written as this unless overridden.
    std::int32_t infoHeaderBytes = 40;
    // Palette entries written after the info header, any count (usually only for 8-bit data):
    // 0x00BBGGRR with the entry's fourth byte in bits 24-31.
    std::vector<Colour> palette;
    // Bytes from one row's start to the next; by default the row bytes rounded up to 4.
    std::optional<std::int64_t> stride;
    std::uint8_t paddingByte = 0xEE;
    // Whether the padding after the last row is written (most writers do).
    bool padLastRow = true;
    // Bytes written between the palette and the pixels (bfOffBits moves with them).
    std::int32_t gapBeforePixels = 0;
    std::uint8_t gapByte = 0xDD;
    // Bytes appended after everything else.
    std::int32_t trailingBytes = 0;

    // Header fields written as given instead of as computed from the above.
    std::optional<std::uint16_t> bfType;
    std::optional<std::int32_t> bfSize;
    std::optional<std::int32_t> bfOffBits;
    std::optional<std::int32_t> biSize;
    std::optional<std::int32_t> biWidth;
    std::optional<std::int32_t> biHeight;
    std::optional<std::uint16_t> biPlanes;
    std::optional<std::uint16_t> biBitCount;
    std::optional<std::int32_t> biCompression;
    std::optional<std::int32_t> biSizeImage; // computed: stride x height
    std::optional<std::int32_t> biClrUsed;   // computed: 0 for 256 entries, else the count

    // Cut the written file to this many bytes.
    std::optional<std::size_t> truncateTo;
};

// Offsets of the regions of a file that writeBmp produced (for truncating at a region).
struct BmpLayout {
    std::size_t paletteOffset = 0;
    std::size_t pixelOffset = 0; // bfOffBits as written
    std::size_t stride = 0;
    std::size_t rowBytes = 0;
    std::size_t fileBytes = 0;
};

std::vector<std::uint8_t> writeBmp(const BmpImage& image, const BmpOptions& options = {},
                                   BmpLayout* layout = nullptr);

// A picture whose colours differ from pixel to pixel (deterministic for a seed): 24-bit colours,
// or palette indices 0..255 when `indexed`.
BmpImage patternImage(std::int32_t width, std::int32_t height, std::uint32_t seed = 1,
                      bool indexed = false);
// A palette of `entries` distinct colours (fourth byte 0).
std::vector<Colour> patternPalette(int entries, std::uint32_t seed = 7);
// Options for an 8-bit file with a pattern palette of `entries` colours.
BmpOptions eightBitOptions(int entries = 256, std::uint32_t seed = 7);

// The 24-bit colour a pixel of `image` stands for, with `palette` for 8-bit data.
Colour colourOf(const BmpImage& image, std::span<const Colour> palette, std::int32_t r,
                std::int32_t c, bool indexed);

void writeFile(const std::filesystem::path& path, std::span<const std::uint8_t> bytes);

} // namespace tamri::test
