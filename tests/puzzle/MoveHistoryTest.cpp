/*
 * Plays moves through makeMove, undoMove and redoMove on seeded games and compares whole boards. A
 * Position and its MoveHistory go through these calls as a pair, and startHistory has to see the
 * position before the first recorded move, since it notes the look the board has then. A new move
 * goes onto done, undo shifts the last one to undone, and redo brings it back. Undo and redo also
 * add to the move count, so that count is not the length of the history.
 */
#include "puzzle/MoveHistory.h"

#include "puzzle/Difficulty.h"
#include "puzzle/Mouse.h"
#include "ScrambledGames.h"

#include <gtest/gtest.h>

#include <vector>

namespace tamri {
namespace {

using testing::anyMove;
using testing::scrambledGame;

// Below XTRA a move draws the whole board again from the shifts, and the first one draws it
// unlike the scramble did: undo must bring back the board as it was, not merely its shifts.
TEST(MoveHistory, UndoRestoresEachBoardExactlyAndRedoMakesEachAgain)
{
    constexpr int kMoves = 25;
    for (int difficulty = kEasy; difficulty <= kXtra; ++difficulty) {
        for (std::uint32_t seed = 1; seed <= 60; ++seed) {
            SCOPED_TRACE(::testing::Message() << "difficulty " << difficulty << " seed " << seed);
            Position position = scrambledGame(difficulty, seed);
            MoveHistory history = startHistory(position);
            // The draws use the scramble's seed too, so the difficulty and seed in a failure's
            // trace are enough to replay the same 25 moves.
            std::mt19937 draws(seed);
            // boards[k] is the board after k moves, with the scramble at 0; the walks back and
            // forward below rely on this numbering.
            std::vector<BoardPosition> boards{position.board};
            for (int k = 0; k < kMoves; ++k) {
                makeMove(position, history, anyMove(draws));
                boards.push_back(position.board);
                const BoardPosition made = position.board;
                // With k = 0 the list holds two boards, so size() - 2 is 0, the scramble. The undo
                // and redo cancel out, except in the move count.
                ASSERT_TRUE(undoMove(position, history));
                ASSERT_EQ(position.board, boards[boards.size() - 2]) << "undo after move " << k;
                ASSERT_TRUE(redoMove(position, history));
                ASSERT_EQ(position.board, made) << "undo then redo after move " << k;
            }
            // Read after the loop because its undos and redos were counted too. From here 25 undos
            // and 25 redos add 50.
            const int movesMade = position.course.m_nMoves;
            for (int k = kMoves - 1; k >= 0; --k) {
                // Copied before the call, since undoMove takes it off done. What undoMove returns
                // is the turn it makes on the board, so a move of +1 comes back as -1.
                const StripeMove last = history.done.back();
                EXPECT_EQ(undoMove(position, history), (StripeMove{last.stripe, -last.direction}));
                ASSERT_EQ(position.board, boards[k]) << "undo back to move " << k;
            }
            for (int k = 1; k <= kMoves; ++k) {
                ASSERT_TRUE(redoMove(position, history));
                ASSERT_EQ(position.board, boards[k]) << "redo of move " << k;
            }
            EXPECT_EQ(position.course.m_nMoves, movesMade + 2 * kMoves) << "each undo and redo counts";
            EXPECT_TRUE(history.undone.empty());
            EXPECT_EQ(history.done.size(), static_cast<std::size_t>(kMoves));
        }
    }
}

TEST(MoveHistory, NothingToUndoOrRedoChangesNothing)
{
    for (int difficulty = kEasy; difficulty <= kXtra; ++difficulty) {
        Position position = scrambledGame(difficulty, 2);
        MoveHistory history = startHistory(position);
        const Position untouched = position;
        const MoveHistory empty = history;
        EXPECT_EQ(undoMove(position, history), std::nullopt);
        EXPECT_EQ(redoMove(position, history), std::nullopt);
        EXPECT_EQ(position, untouched);
        EXPECT_EQ(history, empty);

        // With one move made there is something to undo but still nothing to redo.
        makeMove(position, history, {{StripeKind::Row, 8}, +1});
        const Position moved = position;
        const MoveHistory once = history;
        EXPECT_EQ(redoMove(position, history), std::nullopt);
        EXPECT_EQ(position, moved);
        EXPECT_EQ(history, once);
    }
}

TEST(MoveHistory, ANewMoveClearsWhatCouldBeRedone)
{
    Position position = scrambledGame(kXtra, 4);
    MoveHistory history = startHistory(position);
    const StripeMove first{{StripeKind::Row, 8}, +1};
    const StripeMove second{{StripeKind::Column, 6}, -1};
    const StripeMove third{{StripeKind::Row, 9}, -1};
    makeMove(position, history, first);
    makeMove(position, history, second);
    undoMove(position, history);
    EXPECT_EQ(history.undone, std::vector<StripeMove>{second});

    // The third move takes the place of the undone second one: done goes from {first} to {first,
    // third}, and second cannot come back.
    makeMove(position, history, third);
    EXPECT_EQ(history.done, (std::vector<StripeMove>{first, third}));
    EXPECT_TRUE(history.undone.empty());
    EXPECT_EQ(redoMove(position, history), std::nullopt);
}

// A game resumed without a history of its own: the first move taken back shows the board as the
// game left it, drawn by the scramble or by a last move of either family.
TEST(MoveHistory, StartedOnABoardInPlayUndoesBackToItsLook)
{
    const struct {
        const char* what;
        std::vector<StripeMove> before;
        BoardLook look;
    } cases[] = {
        {"fresh scramble", {}, BoardLook::Scrambled},
        {"after a row", {{{StripeKind::Column, 6}, +1}, {{StripeKind::Row, 8}, +1}}, BoardLook::RowsFirst},
        {"after a column", {{{StripeKind::Row, 8}, +1}, {{StripeKind::Column, 6}, +1}}, BoardLook::ColumnsFirst},
    };
    for (const auto& c : cases) {
        Position position = scrambledGame(kHard, 9);
        // applyMove turns the stripe without recording it, so startHistory meets a board already
        // in play. The last move decides the look: a row gives RowsFirst, a column ColumnsFirst.
        for (const StripeMove& move : c.before)
            applyMove(position, move);
        MoveHistory history = startHistory(position);
        EXPECT_EQ(history.firstLook, c.look) << c.what;
        const BoardPosition resumed = position.board;
        makeMove(position, history, {{StripeKind::Row, 10}, -1});
        undoMove(position, history);
        EXPECT_EQ(position.board, resumed) << c.what;
    }
}

} // namespace
} // namespace tamri
