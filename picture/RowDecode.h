#pragma once
#include "puzzle/Colour.h"

#include <array>
#include <cstdint>
#include <span>
#include <vector>

namespace tamri {

// Turns the bytes of one pixel row into screen values through an index map: target[x] is the
// colour of picture column columns[x]. 24-bit pixels are blue, green, red; 8-bit pixels index the
// palette. The index map is turned once into byte offsets, so the only per-pixel work is one load
// from the offset map, one load from the row and, for 24-bit, a byte swap.
class RowDecoder {
public:
    // Prepares the decoder for the rows of one load; it keeps its offset map's capacity, so a
    // load at an unchanged size allocates nothing. Every entry of `columns` lies in [0, width)
    // and the entries never decrease (true of the placement's index map); `palette` must stay
    // valid while rows are decoded.
    void prepare(int bitsPerPixel, std::int32_t width, std::span<const std::int32_t> columns,
                 const std::array<Colour, 256>& palette);

    // `row` holds the row's width x bytes-per-pixel bytes; `target` has columns.size() values.
    void decode(std::span<const std::uint8_t> row, std::span<Colour> target) const;

private:
    int m_bitsPerPixel = 24;
    const std::array<Colour, 256>* m_palette = nullptr;
    bool m_identity = true;              // every column in order: no offset map needed
    std::vector<std::uint32_t> m_offset; // byte offset of each target pixel in the row
    std::size_t m_wideLoads = 0;         // leading entries whose 4-byte load stays inside the row
};

} // namespace tamri
