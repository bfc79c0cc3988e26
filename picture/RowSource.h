#pragma once
#include "puzzle/Colour.h"

#include <cstdint>
#include <span>

namespace tamri {

// A picture that hands its rows to the fit one at a time, in file order (row 0 is the bottom row,
// as in an ordinary bitmap), so that a picture decoded elsewhere fills the screen image exactly
// as a bitmap of the same pixels does. Rows are asked for in increasing order; rows the fit drops
// are never asked for.
class RowSource {
public:
    virtual ~RowSource() = default;

    // Fills target[x] with the colour of column columns[x] of row r. The columns lie in
    // [0, width) and never decrease. False when the row cannot be had (the read is abandoned).
    virtual bool readRow(std::int32_t r, std::span<const std::int32_t> columns,
                         std::span<Colour> target) = 0;
};

} // namespace tamri
