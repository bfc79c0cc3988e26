#pragma once
#include "puzzle/BoardGrid.h"
#include "puzzle/StripeRotation.h"

#include <cstddef>
#include <cstdint>

namespace tamri {

// Where pixels go: the caller's client canvas, cut to the document's screen size. Values are
// copied unchanged, so the surface may hold any 32-bit pixel format the picture was converted to.
// Positions are in the game's pixels; on a surface of scaleNum / scaleDen device pixels to one of
// them, game pixel x covers device columns [x * num / den, (x + 1) * num / den), and likewise
// down: a whole ratio gives every pixel the same block, a fractional one blocks as even as it
// allows. Never smoothed, so the picture stays crisp.
struct PixelSurface {
    std::uint32_t* pixels = nullptr;
    int width = 0;  // in the game's pixels
    int height = 0;
    int stride = 0; // device pixels from one row of device pixels to the next
    int scaleNum = 1;
    int scaleDen = 1;

    // The first device row or column of game row or column v.
    std::ptrdiff_t device(int v) const
    {
        return static_cast<std::ptrdiff_t>(v) * scaleNum / scaleDen;
    }
};

// The fitted picture: rows stored bottom row first, pixel (x, r) at r * width + x.
// Screen row y of the picture area shows stored row height - 1 - y.
struct PictureView {
    const std::uint32_t* pixels = nullptr;
    int width = 0;
    int height = 0;
};

struct PaintTarget {
    PixelSurface surface;
    PictureView picture;
};

// One board position, painted with the picture cell that `shown` names for it. Pixels whose
// source lies outside the picture, or whose destination lies outside the surface, are skipped.
void paintCell(const PaintTarget& target, const BoardGeometry& board, const CellMap& shown, int a, int b);

// The straight borders around the board, copied from the picture in place: the bands above and
// below the board and the two side bands. Nothing inside the board rectangle is touched, since
// the cells own it.
void paintMargins(const PaintTarget& target, const BoardGeometry& board);

// The movable cells of one stripe, then the margins: what a move changes on the screen.
void paintStripe(const PaintTarget& target, const BoardGeometry& board, const CellMap& shown, StripeId stripe);

// The record of the screen after paintStripe: the stripe's movable cells as `shown` has them.
void notePaintedStripe(CellMap& painted, const CellMap& shown, StripeId stripe);

// All 111 cells, row stripe by row stripe, then the margins.
void paintBoard(const PaintTarget& target, const BoardGeometry& board, const CellMap& shown);

// The picture whole and unscrambled, filling rows 0 .. height - 1 of the surface.
void paintPreview(const PaintTarget& target);

} // namespace tamri
