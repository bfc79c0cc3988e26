#include "puzzle/Painting.h"

#include <algorithm>
#include <cstddef>

namespace tamri {
namespace {

// Copies count pixels of the picture's screen row sy, from column sx, to the surface at
// (tx, ty), dropping the pixels whose source or destination falls outside.
void copyRow(const PaintTarget& target, int sx, int sy, int tx, int ty, int count)
{
    const PictureView& picture = target.picture;
    const PixelSurface& surface = target.surface;
    if (sy < 0 || sy >= picture.height || ty < 0 || ty >= surface.height)
        return;
    const int begin = std::max({0, -sx, -tx});
    const int end = std::min({count, picture.width - sx, surface.width - tx});
    if (begin >= end)
        return;
    const std::uint32_t* from =
        picture.pixels + static_cast<std::ptrdiff_t>(picture.height - 1 - sy) * picture.width + sx + begin;
    const std::ptrdiff_t top = surface.device(ty), bottom = surface.device(ty + 1);
    const std::ptrdiff_t left = surface.device(tx + begin), right = surface.device(tx + end);
    std::uint32_t* to = surface.pixels + top * surface.stride + left;
    if (surface.scaleNum == surface.scaleDen) {
        std::copy_n(from, end - begin, to);
        return;
    }
    // Each pixel across its block of device columns, then the device row repeated down.
    for (int i = 0; i < end - begin; ++i) {
        const std::ptrdiff_t first = surface.device(tx + begin + i) - left;
        std::fill(to + first, to + surface.device(tx + begin + i + 1) - left, from[i]);
    }
    for (std::ptrdiff_t row = top + 1; row < bottom; ++row)
        std::copy_n(to, right - left, to + (row - top) * surface.stride);
}

// Copies columns [left, right) of screen row y in place, leaving out the board rectangle.
void copyBandRow(const PaintTarget& target, const Rect& board, int y, int left, int right)
{
    if (y >= board.top && y < board.bottom) {
        copyRow(target, left, y, left, y, std::min(right, board.left) - left);
        const int rightOfBoard = std::max(left, board.right);
        copyRow(target, rightOfBoard, y, rightOfBoard, y, right - rightOfBoard);
    } else {
        copyRow(target, left, y, left, y, right - left);
    }
}

void copyBand(const PaintTarget& target, const Rect& board, const Rect& band)
{
    for (int y = band.top; y < band.bottom; ++y)
        copyBandRow(target, board, y, band.left, band.right);
}

} // namespace

void paintCell(const PaintTarget& target, const BoardGeometry& board, const CellMap& shown, int a, int b)
{
    const int u = board.m_nCellHalf;
    const CellRef source = shown[a][b];
    const Point from = board.m_ptCell[source.a][source.b];
    const Point to = board.m_ptCell[a][b];
    for (int dy = -u; dy < u; ++dy) {
        const CellRowSpan span = cellRowSpan(u, dy);
        copyRow(target, from.x + span.first, from.y + dy, to.x + span.first, to.y + dy,
                span.last - span.first + 1);
    }
}

void paintMargins(const PaintTarget& target, const BoardGeometry& board)
{
    const int w = target.picture.width;
    const int h = target.picture.height;
    const int x0 = board.m_nBorderX;
    const int y0 = board.m_nBorderY;
    const int u = board.m_nCellHalf;
    const Rect boardRect{x0, y0, x0 + 16 * u, y0 + 12 * u};
    // The bottom band is the y0 rows above the picture's last 42: right below the board for
    // the screens the layouts were made for, 42 rows taller than the height they centre it in.
    const Rect bands[] = {
        {x0, 0, w - x0, y0},                 // top
        {x0, h - y0 - 42, w - x0, h - 42},   // bottom
        {0, 0, x0, h},                       // left
        {w - x0 - 1, 0, w, h},               // right, one column wider than the others leave
    };
    for (const Rect& band : bands)
        copyBand(target, boardRect, band);
}

void paintStripe(const PaintTarget& target, const BoardGeometry& board, const CellMap& shown, StripeId stripe)
{
    const auto [first, length] = movablePart(stripe);
    for (int p = first; p < first + length; ++p) {
        if (stripe.kind == StripeKind::Row)
            paintCell(target, board, shown, stripe.index, p);
        else
            paintCell(target, board, shown, p, stripe.index);
    }
    paintMargins(target, board);
}

void notePaintedStripe(CellMap& painted, const CellMap& shown, StripeId stripe)
{
    const auto [first, length] = movablePart(stripe);
    for (int p = first; p < first + length; ++p)
        cellOf(painted, stripe, p) = cellOf(shown, stripe, p);
}

void paintBoard(const PaintTarget& target, const BoardGeometry& board, const CellMap& shown)
{
    for (int a = 2; a <= 16; ++a)
        for (int b = board.m_anStripeFirst[a]; b < board.m_anStripeFirst[a] + board.m_anStripeCount[a]; ++b)
            paintCell(target, board, shown, a, b);
    paintMargins(target, board);
}

void paintPreview(const PaintTarget& target)
{
    for (int y = 0; y < target.picture.height; ++y)
        copyRow(target, 0, y, 0, y, target.picture.width);
}

} // namespace tamri
