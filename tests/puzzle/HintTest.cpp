/*
 * Plays scrambled boards by hints alone and checks that each hint brings the board one move nearer
 * to solved, then checks how a shown hint steps through its levels. A scrambled position and the
 * history started from it go together: hints and the count of moves left read both, while making
 * or undoing a move changes both. The history must therefore be started before the first move, and
 * a history that does not explain the board gives neither hint nor count. The level tests put a
 * separate hint state on top, which holds the hinted move until it is cleared.
 */
#include "puzzle/Hint.h"

#include "puzzle/Difficulty.h"
#include "puzzle/HintState.h"
#include "puzzle/Mouse.h"
#include "puzzle/Rotations.h"
#include "ScrambledGames.h"

#include <gtest/gtest.h>

namespace tamri {
namespace {

using testing::anyMove;
using testing::scrambledGame;

// Both sweeps below run seeds 1 to 150 at each difficulty, and the one with wrong moves does so
// twice, so raising this lengthens them in proportion.
constexpr std::uint32_t kSeeds = 150;

int shiftOf(const BoardPosition& board, StripeId stripe)
{
    // The stripe's index goes into the array unchanged, so it counts from the board's edge and not
    // from the first shiftable stripe.
    return (stripe.kind == StripeKind::Row ? board.m_anRowShift : board.m_anColShift)[stripe.index];
}

// A stripe of the other family whose turns cannot be put before or after the stripe's.
StripeId crossing(StripeId stripe)
{
    // True when the other stripe is to be a row, which is when the given one is a column.
    const bool row = stripe.kind == StripeKind::Column;
    for (int k = 0; k < kShiftableStripes; ++k) {
        const StripeId other{row ? StripeKind::Row : StripeKind::Column,
                             k + (row ? kFirstShiftableRow : kFirstShiftableColumn)};
        if (stripesCross(stripe, other))
            return other;
    }
    // With no crossing stripe the given one comes back, so a caller that needs two different
    // stripes must pick one that has a crossing.
    return stripe;
}

// Hints alone, one after another, until the board is solved: each lights a stripe out of place,
// leaves the board as it was, and brings it one move closer. The moves they took.
int solveByHints(Position& position, MoveHistory& history)
{
    int moves = 0;
    while (!isSolved(position.board)) {
        // The functions under test receive the live position, so a copy is the means to see that
        // asking for a hint changed nothing.
        const Position before = position;
        // Read before the move is made, because the check after it compares the new count with
        // this one less 1.
        const std::optional<int> left = leastMovesLeft(position, history);
        const std::optional<StripeMove> hint = nextHintMove(position, history);
        EXPECT_EQ(position, before) << "a hint only looks";
        // Leaves at once, since both optionals are dereferenced further down and the loop could
        // not make progress without a move.
        if (!hint || !left) {
            ADD_FAILURE() << "no hint at move " << moves;
            return moves;
        }
        EXPECT_FALSE(stripeInPlace(position.board, hint->stripe)) << "move " << moves;
        // At XTRA a stripe can be out of place with a shift of 0: turning two crossing stripes by
        // +1 and then each by -1 brings the shifts back to 0 but moves cells. At the other levels
        // a hinted stripe must have a shift left to undo.
        if (position.facts.difficulty != kXtra) {
            EXPECT_NE(shiftOf(position.board, hint->stripe), 0) << "move " << moves;
        }
        makeMove(position, history, *hint);
        ++moves;
        EXPECT_EQ(leastMovesLeft(position, history), *left - 1) << "move " << moves;
        // Ends a run whose hints undo one another, which would otherwise loop for good.
        if (moves > 200) {
            ADD_FAILURE() << "hints go round in circles";
            return moves;
        }
    }
    EXPECT_EQ(nextHintMove(position, history), std::nullopt) << "nothing to hint once solved";
    return moves;
}

TEST(HintsAlone, SolveEveryScrambleInExactlyItsLeastMoves)
{
    for (int difficulty = kEasy; difficulty <= kXtra; ++difficulty) {
        for (std::uint32_t seed = 1; seed <= kSeeds; ++seed) {
            SCOPED_TRACE(::testing::Message() << "difficulty " << difficulty << " seed " << seed);
            Position position = scrambledGame(difficulty, seed);
            MoveHistory history = startHistory(position);
            // Three counts have to agree: the one worked out from board and history, the number of
            // hints followed, and the moves the course itself recorded.
            EXPECT_EQ(leastMovesLeft(position, history), position.scramble.m_nLeastMoves);
            EXPECT_EQ(solveByHints(position, history), position.scramble.m_nLeastMoves);
            EXPECT_EQ(position.course.m_nMoves, position.scramble.m_nLeastMoves);
        }
    }
}

// At XTRA the player's wrong moves leave the scramble's reverse order; hints take back what
// stands in the way first. Taken back by undo instead, they cost nothing more.
TEST(HintsAlone, AfterWrongMovesSolveInTheLeastMovesLeft)
{
    // The first pass leaves the wrong moves on the board, the second undoes them before asking for
    // hints.
    for (const bool takenBack : {false, true}) {
        for (int difficulty = kEasy; difficulty <= kXtra; ++difficulty) {
            for (std::uint32_t seed = 1; seed <= kSeeds; ++seed) {
                SCOPED_TRACE(::testing::Message() << "difficulty " << difficulty << " seed " << seed
                                                  << (takenBack ? " taken back" : ""));
                Position position = scrambledGame(difficulty, seed);
                MoveHistory history = startHistory(position);
                // Seeded with the scramble's own seed, so the difficulty and seed in a failure's
                // trace are enough to repeat the same wrong moves.
                std::mt19937 draws(seed);
                // Gives 1 to 8 wrong moves: seed 7 makes 8, seed 8 makes 1.
                const int wrong = 1 + static_cast<int>(seed % 8);
                for (int k = 0; k < wrong; ++k)
                    ASSERT_FALSE(makeMove(position, history, anyMove(draws)));
                // The loop's work is in its condition: it undoes until nothing is left to undo,
                // which brings back the scramble as dealt.
                if (takenBack)
                    while (undoMove(position, history)) {
                    }
                const std::optional<int> left = leastMovesLeft(position, history);
                ASSERT_TRUE(left);
                if (takenBack) {
                    EXPECT_EQ(*left, position.scramble.m_nLeastMoves);
                }
                // One turn changes the distance to the solved board by at most 1. With seed 10
                // there are 3 wrong moves, so a scramble of 5 must leave between 2 and 8.
                EXPECT_LE(*left, position.scramble.m_nLeastMoves + wrong);
                EXPECT_GE(*left, position.scramble.m_nLeastMoves - wrong);
                EXPECT_EQ(solveByHints(position, history), *left);
            }
        }
    }
}

TEST(Hint, AtXtraTakesBackFirstAPlayersMoveThatCrossesTheLastTurn)
{
    Position position = scrambledGame(kXtra, 7);
    MoveHistory history = startHistory(position);
    const StripeMove hint = *nextHintMove(position, history);
    // The turn has to cross the hinted stripe: turns that do not cross can be taken in either
    // order, and the wrong one would then not have to come off first.
    const StripeMove wrong{crossing(hint.stripe), +1};
    makeMove(position, history, wrong);

    EXPECT_EQ(nextHintMove(position, history), (StripeMove{wrong.stripe, -1}));
    EXPECT_EQ(leastMovesLeft(position, history), position.scramble.m_nLeastMoves + 1);
}

TEST(Hint, NoneWithoutAGameInPlayOrWhenTheHistoryDoesNotExplainTheBoard)
{
    const Position fresh = scrambledGame(kXtra, 3);
    Position preview = fresh;
    preview.course = {true, false, 0};
    Position over = fresh;
    over.course.m_bGameOn = false;
    // The course is left as it was, with the game still on, so the missing hint must come from the
    // board being solved.
    Position solved = fresh;
    resetPosition(solved.board);
    Position hard = scrambledGame(kHard, 3);
    resetPosition(hard.board);
    const MoveHistory none;
    // Two crossing stripes turned and turned back in turn leave the shifts but not the picture.
    const StripeId row{StripeKind::Row, 8};
    const StripeId column{StripeKind::Column, 6};
    MoveHistory foreign;
    // Row 8 and column 6 each sum to a shift of 0, as the turns are +1 and -1, yet the picture
    // they describe is not the one on the fresh board.
    foreign.done = {{row, +1}, {column, +1}, {row, -1}, {column, -1}};

    const struct {
        const char* what;
        const Position& position;
        const MoveHistory& history;
    } cases[] = {
        {"preview", preview, none}, {"game over", over, none}, {"solved at XTRA", solved, none},
        {"solved at HARD", hard, none},
        {"a move the board never saw", fresh, foreign},
    };
    for (const auto& c : cases)
        EXPECT_EQ(nextHintMove(c.position, c.history), std::nullopt) << c.what;
    // An unexplained board has no count at all, which differs from the 0 of a solved one.
    EXPECT_EQ(leastMovesLeft(fresh, foreign), std::nullopt);
    EXPECT_EQ(leastMovesLeft(solved, none), 0);
}

TEST(HintLevels, GoOneFurtherOnTheSameStripeThenStartAgainOnTheBestOne)
{
    for (int difficulty = kEasy; difficulty <= kXtra; ++difficulty) {
        SCOPED_TRACE(::testing::Message() << "difficulty " << difficulty);
        Position position = scrambledGame(difficulty, 11);
        MoveHistory history = startHistory(position);
        // Asked for separately beforehand, so the three levels below can be compared with a move
        // that the hint state did not supply.
        const StripeMove first = *nextHintMove(position, history);
        HintState hint;
        EXPECT_EQ(advanceHint(hint, position, history), HintOutcome::StripeLit);
        EXPECT_EQ(hint, (HintState{1, first}));
        EXPECT_EQ(advanceHint(hint, position, history), HintOutcome::WayShown);
        EXPECT_EQ(hint, (HintState{2, first}));
        EXPECT_EQ(advanceHint(hint, position, history), HintOutcome::MoveDue);
        EXPECT_EQ(hint, (HintState{3, first}));

        // The move must be made before the hint is cleared, as clearing empties the state that
        // holds it.
        makeMove(position, history, *hint.move);
        clearHint(hint);
        EXPECT_EQ(hint, HintState{});
        EXPECT_EQ(advanceHint(hint, position, history), HintOutcome::StripeLit);
        EXPECT_EQ(hint, (HintState{1, nextHintMove(position, history)}));

        // These two calls go from level 1 to level 3, so that the next one shows the wrap.
        advanceHint(hint, position, history);
        advanceHint(hint, position, history);
        EXPECT_EQ(advanceHint(hint, position, history), HintOutcome::StripeLit) << "past level 3, level 1";
    }
}

TEST(HintLevels, NothingToHintLeavesNoLevel)
{
    Position position = scrambledGame(kMedium, 5);
    resetPosition(position.board);
    HintState hint;
    // The board is solved, so the state stays as a default one, with no level and no move.
    EXPECT_EQ(advanceHint(hint, position, MoveHistory{}), HintOutcome::NoHint);
    EXPECT_EQ(hint, HintState{});
}

} // namespace
} // namespace tamri
