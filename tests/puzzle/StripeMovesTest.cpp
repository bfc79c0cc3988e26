#include "puzzle/StripeMoves.h"

#include "puzzle/Difficulty.h"

#include <gtest/gtest.h>

namespace tamri {
namespace {

BoardGeometry smallestLayoutBoard()
{
    BoardGeometry board;
    placeGrid(board, 47, 24, -3);
    return board;
}

// The 1280 x 1024 layout leaves margins that no cell's bounding box reaches.
BoardGeometry rowFourBoard()
{
    BoardGeometry board;
    placeGrid(board, 72, 104, 57);
    return board;
}

Point centreOf(const BoardGeometry& board, int a, int b)
{
    const Point v = board.m_ptCell[a][b];
    return {v.x + board.m_nCellHalf, v.y};
}

// Each drag is read by the sector of its angle, after a dead zone that grows with the cells:
// the same table at the smallest and the largest cells of the layouts.
TEST(DragClassification, SectorsAroundTheSixDirectionsAndADeadZone)
{
    const CellRef pressed{8, 6};
    const Point down{400, 300};
    const StripeMove rowOn{{StripeKind::Row, 8}, -1};       // toward the lower right
    const StripeMove rowBack{{StripeKind::Row, 8}, +1};     // toward the upper left
    const StripeMove columnOn{{StripeKind::Column, 6}, +1}; // toward the lower left
    const StripeMove columnBack{{StripeKind::Column, 6}, -1};
    const struct {
        int dx, dy;
        std::optional<StripeMove> move;
    } cases[] = {
        {1, 0, std::nullopt},    {3, 2, std::nullopt},   // a wobble during a click
        {80, 0, rowOn},          {80, -1, rowOn},        // right, with a pixel of drift
        {80, -20, rowOn},        {60, 60, rowOn},        // still right; down-right
        {0, -80, std::nullopt},  {2, -80, std::nullopt}, // straight up
        {3, 80, std::nullopt},                           // straight down
        {-80, -1, columnOn},     {-80, 4, columnOn},     // left
        {-60, 60, columnOn},                             // down-left
        {-60, -60, rowBack},     {60, -60, columnBack},  // up-left, up-right
    };
    for (const int u : {47, 96})
        for (const auto& c : cases)
            EXPECT_EQ(classifyDrag(pressed, down, {down.x + c.dx, down.y + c.dy}, u), c.move)
                << "(" << c.dx << ", " << c.dy << ") with cells of half width " << u;
}

TEST(DragClassification, StripesWithoutRoomToMoveGiveNoMove)
{
    const Point down{400, 300};
    const Point alongRow{410, 310};
    const Point alongColumn{390, 310};
    for (const int a : {2, 3, 15, 16})
        EXPECT_FALSE(classifyDrag({a, 7}, down, alongRow, 47)) << "row " << a;
    for (const int b : {0, 1, 13, 14})
        EXPECT_FALSE(classifyDrag({9, b}, down, alongColumn, 47)) << "column " << b;
    EXPECT_EQ(classifyDrag({4, 7}, down, alongRow, 47), (StripeMove{{StripeKind::Row, 4}, -1}));
    EXPECT_EQ(classifyDrag({9, 12}, down, alongColumn, 47), (StripeMove{{StripeKind::Column, 12}, +1}));
}

TEST(HitTest, NearestCentreWithTiesToTheSmallerRowThenColumn)
{
    BoardGeometry board;
    placeGrid(board, 48, 24, 0); // an even u puts the points halfway between centres on pixels
    const Point c = centreOf(board, 9, 5);
    const struct {
        Point offset;
        CellRef hit;
    } cases[] = {
        {{0, 0}, {9, 5}},
        {{25, 24}, {9, 6}},   // nearer the neighbour along the row stripe
        {{24, 24}, {9, 5}},   // halfway to (9, 6): the smaller column
        {{24, -24}, {9, 5}},  // halfway to (10, 5): the smaller row
        {{-24, 24}, {8, 5}},  // halfway to (8, 5): the smaller row
        {{48, 0}, {9, 5}},    // where (9, 5), (9, 6), (10, 5) and (10, 6) meet
        {{0, 48}, {8, 5}},    // where (8, 5), (8, 6), (9, 5) and (9, 6) meet
    };
    for (const auto& k : cases) {
        const std::optional<Hit> hit = hitTest(board, {c.x + k.offset.x, c.y + k.offset.y});
        ASSERT_TRUE(hit);
        EXPECT_EQ(hit->cell, k.hit) << k.offset.x << ", " << k.offset.y;
    }
}

TEST(HitTest, PressOutsideEveryCellHitsNothing)
{
    const BoardGeometry board = rowFourBoard();
    EXPECT_FALSE(hitTest(board, {10, 500})) << "left of the board's first cells";
    EXPECT_FALSE(hitTest(board, {600, 1000})) << "below the bottom border cells";
    EXPECT_EQ(hitTest(board, {32, 57})->cell, (CellRef{8, 0})) << "the box's edge counts";
    EXPECT_EQ(hitTest(smallestLayoutBoard(), {0, 0})->cell, (CellRef{8, 0}))
        << "the corner cell's box reaches the origin";
}

TEST(DecideMove, PressAndReleaseGiveAtMostOneMove)
{
    const BoardGeometry board = smallestLayoutBoard();
    const Point corner = centreOf(board, 8, 0); // a border cell still picks its row stripe
    const Point down{corner.x + 5, corner.y + 5};
    EXPECT_EQ(decideMove(board, down, {down.x + 30, down.y + 30}), (StripeMove{{StripeKind::Row, 8}, -1}));
    EXPECT_EQ(decideMove(board, down, {down.x + 3000, down.y + 1}), decideMove(board, down, {down.x + 10, down.y + 1}))
        << "a long drag is one cell like a short one";
    EXPECT_FALSE(decideMove(board, down, down));
    EXPECT_FALSE(decideMove(rowFourBoard(), {10, 500}, {20, 510}));
}

TEST(StripeMoves, ThreeTurnsOfAThreeCellStripeComeBackRound)
{
    for (const int difficulty : {kEasy, kXtra}) {
        BoardPosition board;
        board.m_anColShift[6] = 4;
        updateShownMap(board, {{StripeKind::Column, 6}, 0}, kEasy);
        const BoardPosition before = board;
        const StripeMove move{{StripeKind::Row, 4}, +1};
        for (int turn = 1; turn <= 3; ++turn) {
            stepShift(board, move);
            updateShownMap(board, move, difficulty);
            EXPECT_EQ(board.m_mapShown == before.m_mapShown, turn == 3) << "turn " << turn;
        }
        EXPECT_EQ(board.m_anRowShift, before.m_anRowShift);
    }
}

TEST(StripeMoves, ShiftsWrapWithinTheStripe)
{
    BoardPosition board;
    stepShift(board, {{StripeKind::Column, 2}, -1});
    EXPECT_EQ(board.m_anColShift[2], 2);
    stepShift(board, {{StripeKind::Column, 2}, +1});
    stepShift(board, {{StripeKind::Column, 2}, +1});
    EXPECT_EQ(board.m_anColShift[2], 1);
}

// Row 8 and column 6 cross at (8, 6). At XTRA each move rotates what is shown, so the last
// stripe moved must be put back first; at the other difficulties any order restores the picture.
TEST(StripeMoves, OrderOfUndoMattersOnlyAtXtra)
{
    const StripeMove row{{StripeKind::Row, 8}, +1};
    const StripeMove column{{StripeKind::Column, 6}, +1};
    const StripeMove rowBack{row.stripe, -1};
    const StripeMove columnBack{column.stripe, -1};
    const auto play = [](int difficulty, std::initializer_list<StripeMove> moves) {
        BoardPosition board;
        for (const StripeMove& m : moves) {
            stepShift(board, m);
            updateShownMap(board, m, difficulty);
        }
        return isSolved(board);
    };
    EXPECT_FALSE(play(kXtra, {row, column, rowBack, columnBack}));
    EXPECT_TRUE(play(kXtra, {row, column, columnBack, rowBack}));
    for (const int difficulty : {kEasy, kMedium, kHard}) {
        EXPECT_TRUE(play(difficulty, {row, column, rowBack, columnBack})) << difficulty;
        EXPECT_TRUE(play(difficulty, {row, column, columnBack, rowBack})) << difficulty;
    }
    EXPECT_FALSE(play(kEasy, {row, column, rowBack}));
}

} // namespace
} // namespace tamri
