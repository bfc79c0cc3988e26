// Any scramble, undone by the player's drags through the release path, gives the picture back
// and ends the game as "DONE!" with full marks: in any order at EASY to HARD, in the reverse
// order of the scramble at XTRA.
#include "PuzzleFakes.h"
#include "puzzle/Difficulty.h"
#include "puzzle/Mouse.h"
#include "puzzle/Play.h"
#include "puzzle/Scramble.h"
#include "tests/support/Solver.h"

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

// Compares the canvas with the unscrambled picture over its full size, margins included, and
// counts the points that differ. Since the test picture's pixels are all distinct, a pixel painted
// from the wrong place is counted too. 0 means the picture is whole again.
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
            state.screen.board = testing::smallBoard();
            state.screen.layout.m_rcClient = {0, 0, picture.width, picture.height};
            state.ui.flags.m_nDifficulty = difficulty;
            // One generator serves both preview calls, so the seed in the trace is enough to
            // repeat a failing game.
            RandomGenerator random(seed);
            GuardedSurface canvas(picture.width, picture.height);
            const PaintTarget target{canvas.surface(), picture.view()};
            FakeClock clock;
            RecordingHost host;

            // The order matters: the preview is started and painted, and only its end leads to the
            // scrambled board that is painted next. The canvas begins as kUntouched, so the
            // margins must get painted along the way for the last check to hold.
            startPreview(state, random, "/pictures/a.bmp");
            paintPreview(target);
            ASSERT_TRUE(endPreview(state, random, clock.now()));
            paintBoard(target, state.screen.board, state.position.board.m_mapShown);
            ASSERT_FALSE(isSolved(state.position.board));
            ASSERT_GT(pixelsOutOfPlace(canvas, picture), 0) << "the board shows the scramble";

            std::vector<StripeId> order = test::scrambleOrder(state);
            if (difficulty == kXtra)
                std::reverse(order.begin(), order.end());
            else
                std::shuffle(order.begin(), order.end(), std::mt19937(seed));
            // The drags for the whole order are worked out before the first one is made, from the
            // board as scrambled.
            const std::vector<test::Drag> drags = test::undoingDrags(state.screen.board, state.position.board, order);
            ASSERT_EQ(static_cast<int>(drags.size()), state.position.scramble.m_nLeastMoves);

            int movesLeft = state.position.scramble.m_nLeastMoves;
            for (const test::Drag& drag : drags) {
                ASSERT_EQ(onPress(state, drag.down), PressResult::DragStarted) << "ended before the last move";
                // Counted down before the release, so that 0 marks the closing move: three drags
                // have to give Moved, Moved, Solved.
                --movesLeft;
                ASSERT_EQ(testing::releaseAndShow(state, drag.up, target, clock, host),
                          movesLeft == 0 ? ReleaseResult::Solved : ReleaseResult::Moved);
            }
            // The line end after the number keeps a score of 100 from matching one of 1000.
            EXPECT_TRUE(state.run.m_strSummary.starts_with(
                "DONE!\r\n\r\nScore: " + std::to_string(100 * difficultyFactor(difficulty)) + "\r\n"));
            EXPECT_FALSE(state.position.course.m_bGameOn);
            EXPECT_EQ(state.position.board.m_mapShown, identityMap());
            EXPECT_EQ(state.position.board.m_anRowShift, StripeTable{});
            EXPECT_EQ(state.position.board.m_anColShift, StripeTable{});
            // After the scramble releaseAndShow repaints only the stripe that turned, so 0 here
            // also shows that those repaints were enough.
            EXPECT_EQ(pixelsOutOfPlace(canvas, picture), 0);
        }
    }
}

} // namespace
} // namespace tamri
