#include "puzzle/BoardGrid.h"

#include "puzzle/StripeRotation.h"

#include <gtest/gtest.h>

#include <vector>

namespace tamri {
namespace {

TEST(BoardGrid, HasOneHundredElevenCellsOfWhichTwentyEightAreBorders)
{
    int cells = 0;
    int borders = 0;
    for (int a = 0; a < kGridSize; ++a)
        for (int b = 0; b < kGridSize; ++b) {
            cells += isCell(a, b);
            borders += isBorderCell(a, b);
        }
    EXPECT_EQ(cells, kBoardCellCount);
    EXPECT_EQ(borders, 28);
}

TEST(BoardGrid, StripeTablesMatchTheBoardsShape)
{
    const StripeTable stripeFirst{16, 16, 6, 5, 4, 3, 2, 1, 0, 1, 2, 3, 4, 5, 6, 7, 8, 16, 16, 16};
    const StripeTable stripeCount{0, 0, 1, 3, 5, 7, 9, 11, 13, 13, 13, 11, 9, 7, 5, 3, 1, 0, 0, 0};
    const StripeTable rowFirst{16, 16, 7, 6, 5, 4, 3, 2, 1, 2, 3, 4, 5, 6, 7, 8, 9, 16, 16, 16};
    const StripeTable rowLen{0, 0, 0, 1, 3, 5, 7, 9, 11, 11, 11, 9, 7, 5, 3, 1, 0, 0, 0, 0};
    const StripeTable colFirst{9, 8, 7, 6, 5, 4, 3, 4, 5, 6, 7, 8, 9, 10, 11, 16, 16, 16, 16, 16};
    const StripeTable colLen{0, 1, 3, 5, 7, 9, 11, 11, 11, 9, 7, 5, 3, 1, 0, 0, 0, 0, 0, 0};
    EXPECT_EQ(kStripeFirst, stripeFirst);
    EXPECT_EQ(kStripeCount, stripeCount);
    EXPECT_EQ(kRowFirst, rowFirst);
    EXPECT_EQ(kRowLen, rowLen);
    EXPECT_EQ(kColFirst, colFirst);
    EXPECT_EQ(kColLen, colLen);
}

TEST(BoardGrid, StripesEndInBorderCellsAndMoveOnlyInnerCells)
{
    for (const StripeKind kind : {StripeKind::Row, StripeKind::Column}) {
        for (int index = 0; index < kGridSize; ++index) {
            const auto [first, length] = movablePart({kind, index});
            const auto cell = [&](int p) { return kind == StripeKind::Row ? CellRef{index, p} : CellRef{p, index}; };
            if (length == 0)
                continue;
            EXPECT_TRUE(isBorderCell(cell(first - 1).a, cell(first - 1).b)) << index;
            EXPECT_TRUE(isBorderCell(cell(first + length).a, cell(first + length).b)) << index;
            for (int p = first; p < first + length; ++p)
                EXPECT_TRUE(isCell(cell(p).a, cell(p).b) && !isBorderCell(cell(p).a, cell(p).b)) << index;
        }
    }
}

TEST(BoardGrid, VerticesOfTheSmallestLayout)
{
    BoardGeometry board;
    placeGrid(board, 47, 24, -3);
    // Cell (8, 0) is centred on the board's top left corner; (9, 13) at (682, 561).
    EXPECT_EQ(board.m_ptCell[8][0], (Point{-23, -3}));
    EXPECT_EQ(board.m_ptCell[9][13], (Point{682 - 47, 561}));
    EXPECT_EQ(board.m_ptCell[0][0], (Point{0, 0})) << "positions off the board keep (0, 0)";
}

TEST(BoardGrid, RowSpansFormTheDiamond)
{
    // A pixel (dx, dy) of a cell: column dx reaches h = min(dx, 2u - dx) up and h - 1 down.
    for (const int u : {1, 2, 5, 47}) {
        for (int dx = 0; dx < 2 * u; ++dx) {
            const int h = dx < u ? dx : 2 * u - dx;
            for (int dy = -u; dy < u; ++dy) {
                const CellRowSpan span = cellRowSpan(u, dy);
                EXPECT_EQ(dx >= span.first && dx <= span.last, dy >= -h && dy <= h - 1)
                    << "u " << u << " dx " << dx << " dy " << dy;
            }
        }
    }
}

TEST(BoardGrid, CellsCoverEveryBoardPixelExactlyOnce)
{
    for (const int u : {1, 3, 8}) {
        const int x0 = 2 * u;
        const int y0 = 2 * u;
        const int width = x0 + 18 * u;
        const int height = y0 + 14 * u;
        std::vector<int> covered(static_cast<std::size_t>(width) * height);
        for (int a = 0; a < kGridSize; ++a)
            for (int b = 0; b < kGridSize; ++b) {
                if (!isCell(a, b))
                    continue;
                const Point v = leftVertex(a, b, u, x0, y0);
                for (int dy = -u; dy < u; ++dy) {
                    const CellRowSpan span = cellRowSpan(u, dy);
                    for (int dx = span.first; dx <= span.last; ++dx)
                        ++covered[static_cast<std::size_t>(v.y + dy) * width + v.x + dx];
                }
            }
        for (int y = y0; y < y0 + 12 * u; ++y)
            for (int x = x0; x < x0 + 16 * u; ++x)
                ASSERT_EQ(covered[static_cast<std::size_t>(y) * width + x], 1) << "u " << u << " at " << x << ", " << y;
    }
}

} // namespace
} // namespace tamri
