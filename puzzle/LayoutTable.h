#pragma once
#include "puzzle/Geometry.h"

#include <optional>

namespace tamri {

// Below this client size the game refuses to run (although its message speaks of 800 x 600).
inline constexpr int kMinClientWidth = 780;
inline constexpr int kMinClientHeight = 540;

// One layout of the fixed table, chosen by the client size.
struct LayoutRow {
    int number;    // 1..13
    int marginX;
    int marginY;
    int cellHalf;  // u
    int borderX;   // x0
    int borderY;   // y0: the board of 12 u centred in the height the row was made for
    std::optional<Size> fixedScreen; // row 4 fits pictures to 1280 x 1020 whatever the client
};

// The first row whose width and height ranges hold the client size, or none.
std::optional<LayoutRow> findLayoutRow(int width, int height);

// For a window that may choose its size: the largest client size within the available one that
// passes the size check and has a row. The largest area wins; between equal areas the wider.
// None when the available size is below 780 x 540 (or has no row at all).
std::optional<Size> largestPlayableClientSize(Size available);

} // namespace tamri
