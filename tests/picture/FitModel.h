#pragma once
#include "picture/Fit.h"

#include <cstddef>
#include <cstdint>
#include <span>

// The placement and interpolation rules as they are stated, one pixel at a time: the model the
// reader's row form is checked against. The game itself never runs them.
namespace tamri::test {

// The value written for an inserted pixel until the interpolation replaces it.
inline constexpr Colour kPlaceholder = 0x100;

class FitModel {
public:
    // Places into `image`, which must hold the screen's SW x SH values.
    FitModel(const FitMaps& maps, const FitSize& size, std::span<Colour> image);

    // Pixel (r, c) of the picture, called for every pixel in file order. An inserted row goes in
    // front of the first pixel of a row, an inserted column in front of a pixel. Writes beyond the
    // image are counted but never made.
    void place(std::int32_t r, std::int32_t c, Colour colour);

    std::size_t written() const { return m_written; }
    std::int64_t placeholders() const { return m_placeholders; }

private:
    void append(Colour colour);

    const FitMaps& m_maps;
    FitSize m_size;
    std::span<Colour> m_image;
    std::size_t m_written = 0;
    std::int64_t m_placeholders = 0;
    std::int32_t m_rowsInserted = 0;
    std::int32_t m_columnsInserted = 0;
};

// Every inserted column of every screen row first, then every inserted row. An inserted entry at
// the very edge of a map (never in a map that buildFitMaps built) is left alone.
void interpolate(const FitMaps& maps, std::int32_t screenWidth, std::int32_t screenHeight, std::span<Colour> image);

} // namespace tamri::test
