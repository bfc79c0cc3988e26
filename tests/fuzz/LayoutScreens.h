#pragma once
#include "puzzle/Geometry.h"

#include <span>

// The picture areas a document meets in the game: one per end of every layout row's range of
// client sizes, as the layout step hands them to the document.
namespace tamri::fuzz {

struct LayoutScreen {
    int row;      // the layout row the client size selects
    Size client;  // the window's client size
    Size picture; // the area the document fits pictures to (1280 x 1020 for every client of row 4)
};

// The smallest and the largest client size of each of the 13 rows, row by row. Rows without a
// height limit end at the tallest client on which a picture can still be accepted: every taller
// one turns every file down as too small, just as that one does for the pictures it cannot take.
// Checked against the layout table on first use; a table that no longer agrees aborts.
std::span<const LayoutScreen> layoutScreens();

// The first screen on which the fit accepts a picture of this size, or 0 when none does.
std::size_t firstAcceptingScreen(int width, int height);

} // namespace tamri::fuzz
