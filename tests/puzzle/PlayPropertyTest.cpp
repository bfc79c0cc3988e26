// Any scramble, undone by the player's drags through the release path, gives the picture back
// and ends the game as "DONE!" with full marks: in any order at EASY to HARD, in the reverse
// order of the scramble at XTRA.
#include "PuzzleFakes.h"
#include "puzzle/Difficulty.h"
#include "puzzle/Mouse.h"
#include "puzzle/Play.h"
#include "puzzle/Scramble.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

namespace tamri {
namespace {

using testing::FakeClock;
using testing::GuardedSurface;
using testing::RecordingHost;
using testing::TestPicture;

struct Undo {
    StripeId stripe;
    int direction;
    int moves;
};

// The shorter way back for a stripe: step its shift down to 0, or up through its length.
Undo undoOf(const BoardState& board, StripeId stripe)
{
    const int length = movablePart(board, stripe).length;
    const StripeTable& shifts = stripe.kind == StripeKind::Row ? board.m_anRowShift : board.m_anColShift;
    const int shift = shifts[stripe.index];
    return shift <= length - shift ? Undo{stripe, -1, shift} : Undo{stripe, +1, length - shift};
}

// The stripes the scramble rotated, in the order it rotated them.
std::vector<StripeId> scrambleOrder(const GameState& state)
{
    std::vector<StripeId> order;
    for (int k = 0; k < 13; ++k) {
        const int a = state.scramble.m_anRowOrder[k] + 3;
        const int b = state.scramble.m_anColOrder[k] + 1;
        if (state.board.m_anRowShift[a] != 0)
            order.push_back({StripeKind::Row, a});
        if (state.board.m_anColShift[b] != 0)
            order.push_back({StripeKind::Column, b});
    }
    return order;
}

// A press on the stripe's first movable cell and a short drag along it.
std::pair<Point, Point> dragFor(const BoardState& board, const Undo& undo)
{
    const int first = movablePart(board, undo.stripe).first;
    const CellRef cell = undo.stripe.kind == StripeKind::Row ? CellRef{undo.stripe.index, first}
                                                             : CellRef{first, undo.stripe.index};
    const Point v = board.m_ptCell[cell.a][cell.b];
    const Point down{v.x + board.m_nCellHalf, v.y};
    // Left for +1 in both families; up along a row stripe, down along a column stripe.
    const int dx = -undo.direction;
    const int dy = undo.stripe.kind == StripeKind::Row ? -undo.direction : undo.direction;
    return {down, {down.x + 3 * dx, down.y + 2 * dy}};
}

int pixelsOutOfPlace(const GuardedSurface& canvas, const TestPicture& picture)
{
    int count = 0;
    for (int y = 0; y < picture.height; ++y)
        for (int x = 0; x < picture.width; ++x)
            count += canvas.at(x, y) != picture.shownAt(x, y);
    return count;
}

TEST(PlayProperty, EveryScrambleUndoneByDragsEndsDoneWithFullMarks)
{
    const TestPicture picture(testing::kSmallWidth, testing::kSmallHeight);
    for (int difficulty = kEasy; difficulty <= kXtra; ++difficulty) {
        for (std::uint32_t seed = 1; seed <= 250; ++seed) {
            SCOPED_TRACE(::testing::Message() << "difficulty " << difficulty << " seed " << seed);
            GameState state = newGameState(0);
            state.board = testing::smallBoard();
            state.flags.m_nDifficulty = difficulty;
            RandomGenerator random(seed);
            GuardedSurface canvas(picture.width, picture.height);
            const PaintTarget target{canvas.surface(), picture.view()};
            FakeClock clock;
            RecordingHost host;

            startPreview(state, random, target, "/pictures/a.bmp");
            ASSERT_TRUE(onPreviewTick(state, random, target));
            ASSERT_FALSE(isSolved(state.board));
            ASSERT_GT(pixelsOutOfPlace(canvas, picture), 0) << "the board shows the scramble";

            std::vector<StripeId> order = scrambleOrder(state);
            if (difficulty == kXtra)
                std::reverse(order.begin(), order.end());
            else
                std::shuffle(order.begin(), order.end(), std::mt19937(seed));
            std::vector<Undo> undos;
            for (const StripeId& stripe : order)
                undos.push_back(undoOf(state.board, stripe));

            ReleaseResult last = ReleaseResult::Ignored;
            int movesLeft = state.scramble.m_nLeastMoves;
            for (const Undo& undo : undos) {
                for (int m = 0; m < undo.moves; ++m) {
                    ASSERT_NE(last, ReleaseResult::Solved) << "solved before the last move";
                    const auto [down, up] = dragFor(state.board, undo);
                    ASSERT_EQ(onPress(state, down), PressResult::DragStarted);
                    last = onRelease(state, up, target, clock, host);
                    --movesLeft;
                    ASSERT_EQ(last, movesLeft == 0 ? ReleaseResult::Solved : ReleaseResult::Moved);
                }
            }
            ASSERT_EQ(movesLeft, 0);
            EXPECT_TRUE(state.texts.m_strSummary.starts_with(
                "DONE!\r\n\r\nScore: " + std::to_string(100 * difficultyFactor(difficulty)) + "\r\n"));
            EXPECT_FALSE(state.flags.m_bGameOn);
            EXPECT_EQ(state.board.m_mapShown, identityMap());
            EXPECT_EQ(state.board.m_anRowShift, StripeTable{});
            EXPECT_EQ(state.board.m_anColShift, StripeTable{});
            EXPECT_EQ(pixelsOutOfPlace(canvas, picture), 0);
        }
    }
}

} // namespace
} // namespace tamri
