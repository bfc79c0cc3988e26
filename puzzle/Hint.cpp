#include "puzzle/Hint.h"

#include "puzzle/Difficulty.h"
#include "puzzle/Rotations.h"
#include "puzzle/Scramble.h"

namespace tamri {
namespace {

int shiftOf(const BoardPosition& board, StripeId stripe)
{
    return (stripe.kind == StripeKind::Row ? board.m_anRowShift : board.m_anColShift)[stripe.index];
}

// Each stripe turned by its shift, in the scramble's order.
Rotations turnsOfShifts(const ScrambleState& scramble, const BoardPosition& board)
{
    Rotations rotations;
    for (const StripeId stripe : scrambleSequence(scramble))
        appendRotation(rotations, {stripe, shiftOf(board, stripe)});
    return rotations;
}

// The turns that stand between the board and the picture whole, in the order they were made.
std::optional<Rotations> standingTurns(const Position& position, const MoveHistory& history)
{
    if (!position.course.m_bGameOn || position.course.m_bPreviewTimer || isSolved(position.board))
        return std::nullopt;
    // Below XTRA the board is drawn from the shifts alone, so any order undoes it.
    if (position.facts.difficulty != kXtra)
        return turnsOfShifts(position.scramble, position.board);
    // At XTRA the scramble's shifts are what the history's moves were made on.
    BoardPosition scrambled = position.board;
    for (const StripeMove& move : history.done)
        stepShift(scrambled, {move.stripe, -move.direction});
    Rotations rotations = turnsOfShifts(position.scramble, scrambled);
    for (const StripeMove& move : history.done)
        appendRotation(rotations, {move.stripe, move.direction});
    if (shownBy(rotations) != position.board.m_mapShown)
        return std::nullopt;
    return rotations;
}

} // namespace

std::optional<StripeMove> nextHintMove(const Position& position, const MoveHistory& history)
{
    const std::optional<Rotations> turns = standingTurns(position, history);
    if (!turns || turns->empty())
        return std::nullopt;
    const Rotation last = turns->back();
    const int length = movablePart(last.stripe).length;
    const bool backward = leastMovesForShift(last.cells, length) == last.cells;
    return StripeMove{last.stripe, backward ? -1 : +1};
}

std::optional<int> leastMovesLeft(const Position& position, const MoveHistory& history)
{
    if (isSolved(position.board))
        return 0;
    const std::optional<Rotations> turns = standingTurns(position, history);
    if (!turns)
        return std::nullopt;
    return movesToUndo(*turns);
}

bool stripeInPlace(const BoardPosition& board, StripeId stripe)
{
    const StripeExtent part = movablePart(stripe);
    for (int p = part.first; p < part.first + part.length; ++p) {
        const CellRef here = stripe.kind == StripeKind::Row ? CellRef{stripe.index, p} : CellRef{p, stripe.index};
        if (cellOf(board.m_mapShown, stripe, p) != here)
            return false;
    }
    return true;
}

} // namespace tamri
