#pragma once
#include "puzzle/Geometry.h"

#include <array>

namespace tamri {

// Storage for grid positions is 20 x 20; the board's 111 cells lie in rows 2..16 and columns 0..14.
inline constexpr int kGridSize = 20;
// Rotations, maps and the completion test touch positions 0..17 only.
inline constexpr int kPlayArea = 18;
inline constexpr int kBoardCellCount = 111;

template <class T>
using Grid = std::array<std::array<T, kGridSize>, kGridSize>;
using CellMap = Grid<CellRef>;
using StripeTable = std::array<int, kGridSize>;

// The board is 16 u wide and 12 u high: cell centres at (x0 + cx u, y0 + cy u).
constexpr int boardColumn(int a, int b) { return a + b - 8; }
constexpr int boardRow(int a, int b) { return b - a + 8; }

constexpr bool isCell(int a, int b)
{
    const int cx = boardColumn(a, b);
    const int cy = boardRow(a, b);
    return cx >= 0 && cx <= 16 && cy >= 0 && cy <= 12;
}

// The 28 cells on the edge of the board: the ends of every stripe, which never move.
constexpr bool isBorderCell(int a, int b)
{
    const int cx = boardColumn(a, b);
    const int cy = boardRow(a, b);
    return isCell(a, b) && (cx == 0 || cx == 16 || cy == 0 || cy == 12);
}

// The cell's left corner; the diamond spans 2u to the right and u up and down.
constexpr Point leftVertex(int a, int b, int u, int x0, int y0)
{
    return {x0 + (a + b - 9) * u, y0 + (b - a + 8) * u};
}

// The pixels of a cell in one row: for dy in -u .. u-1 below the left vertex, the columns
// dx = first .. last to its right. Together the rows form the diamond whose column dx has
// height 2 min(dx, 2u - dx), so cells tile the board without overlap.
struct CellRowSpan {
    int first;
    int last;
};
constexpr CellRowSpan cellRowSpan(int u, int dy)
{
    const int inset = dy >= 0 ? dy + 1 : -dy;
    return {inset, 2 * u - inset};
}

constexpr CellMap identityMap()
{
    CellMap map{};
    for (int a = 0; a < kGridSize; ++a)
        for (int b = 0; b < kGridSize; ++b)
            map[a][b] = {a, b};
    return map;
}

// The stripe tables follow from the cell test; unused entries hold 16 (first) and 0 (counts).
namespace stripe_tables {

constexpr int distance(int from, int to) { return from > to ? from - to : to - from; }

constexpr StripeTable rowFirst(int offset)
{
    StripeTable t{};
    t.fill(16);
    for (int a = 2; a <= 16; ++a)
        t[a] = distance(a, 8) + offset;
    return t;
}

constexpr StripeTable rowCount(int trimmed)
{
    StripeTable t{};
    for (int a = 2; a <= 16; ++a) {
        int cells = 0;
        for (int b = 0; b < kGridSize; ++b)
            cells += isCell(a, b) ? 1 : 0;
        t[a] = cells > trimmed ? cells - trimmed : 0;
    }
    return t;
}

constexpr StripeTable columnFirstMovable()
{
    StripeTable t{};
    t.fill(16);
    for (int b = 0; b <= 14; ++b)
        t[b] = distance(b, 6) + 3;
    return t;
}

constexpr StripeTable columnMovable()
{
    StripeTable t{};
    for (int b = 0; b <= 14; ++b) {
        int cells = 0;
        for (int a = 0; a < kGridSize; ++a)
            cells += isCell(a, b) ? 1 : 0;
        t[b] = cells > 2 ? cells - 2 : 0;
    }
    return t;
}

} // namespace stripe_tables

// Row stripe a: its cells, and its movable part (all but the first and the last cell).
inline constexpr StripeTable kStripeFirst = stripe_tables::rowFirst(0);
inline constexpr StripeTable kStripeCount = stripe_tables::rowCount(0);
inline constexpr StripeTable kRowFirst = stripe_tables::rowFirst(1);
inline constexpr StripeTable kRowLen = stripe_tables::rowCount(2);
// Column stripe b's movable part.
inline constexpr StripeTable kColFirst = stripe_tables::columnFirstMovable();
inline constexpr StripeTable kColLen = stripe_tables::columnMovable();

// Where the board lies on the screen, made by the layout for its game area. The stripe tables are
// the constants above, kept under the names the game has always given them.
struct BoardGeometry {
    int m_nCellHalf = 0; // u, half the width of a diamond cell
    int m_nBorderX = 0;  // x0, the board origin and the width of the straight side borders
    int m_nBorderY = 0;  // y0, may be negative
    Grid<Point> m_ptCell{}; // left vertex per position; (0, 0) off the board
    StripeTable m_anStripeFirst = kStripeFirst;
    StripeTable m_anStripeCount = kStripeCount;
    StripeTable m_anRowFirst = kRowFirst;
    StripeTable m_anRowLen = kRowLen;
    StripeTable m_anColFirst = kColFirst;
    StripeTable m_anColLen = kColLen;
};

// The board as play leaves it: the shifts, and the picture cell shown at each position. It names
// grid positions, never pixels, so it outlives any layout.
struct BoardPosition {
    StripeTable m_anRowShift{}; // by grid row a, 0 .. kRowLen[a] - 1
    StripeTable m_anColShift{}; // by grid column b
    CellMap m_mapShown = identityMap();

    friend bool operator==(const BoardPosition&, const BoardPosition&) = default;
};

// The cells placed for a layout: their vertices from u, x0, y0.
void placeGrid(BoardGeometry& board, int u, int x0, int y0);

// Back to the unscrambled picture: every shift 0, the shown map the identity.
void resetPosition(BoardPosition& board);

} // namespace tamri
