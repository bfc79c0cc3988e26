#include "puzzle/MoveHistory.h"

#include "puzzle/Difficulty.h"
#include "puzzle/Mouse.h"
#include "puzzle/Scramble.h"

namespace tamri {
namespace {

void drawAs(BoardPosition& board, const ScrambleState& scramble, BoardLook look)
{
    switch (look) {
    case BoardLook::Scrambled:
        showScramble(board, scramble);
        break;
    case BoardLook::RowsFirst:
        rebuildFromShifts(board, StripeKind::Row);
        break;
    case BoardLook::ColumnsFirst:
        rebuildFromShifts(board, StripeKind::Column);
        break;
    }
}

// The last move of one list becomes the last of the other: undo and redo are each other's mirror.
StripeMove passLast(std::vector<StripeMove>& from, std::vector<StripeMove>& to)
{
    const StripeMove move = from.back();
    from.pop_back();
    to.push_back(move);
    return move;
}

BoardLook lookAfter(const StripeMove& move)
{
    return move.stripe.kind == StripeKind::Row ? BoardLook::RowsFirst : BoardLook::ColumnsFirst;
}

} // namespace

MoveHistory startHistory(const Position& position)
{
    MoveHistory history;
    if (position.facts.difficulty == kXtra)
        return history; // a move there turns one stripe and draws nothing else
    for (const BoardLook look : {BoardLook::Scrambled, BoardLook::RowsFirst, BoardLook::ColumnsFirst}) {
        BoardPosition drawn = position.board;
        drawAs(drawn, position.scramble, look);
        if (drawn.m_mapShown == position.board.m_mapShown) {
            history.firstLook = look;
            break;
        }
    }
    return history;
}

bool makeMove(Position& position, MoveHistory& history, const StripeMove& move)
{
    const bool solved = applyMove(position, move);
    recordMove(history, move);
    return solved;
}

void recordMove(MoveHistory& history, const StripeMove& move)
{
    history.done.push_back(move);
    history.undone.clear();
}

std::optional<StripeMove> undoMove(Position& position, MoveHistory& history)
{
    if (history.done.empty())
        return std::nullopt;
    const StripeMove move = passLast(history.done, history.undone);
    const StripeMove inverse{move.stripe, -move.direction};
    applyMove(position, inverse);
    // At XTRA the inverse turn alone restores what the stripe showed; below, the whole board is
    // drawn again and must be drawn as the move before this one drew it.
    if (position.facts.difficulty != kXtra)
        drawAs(position.board, position.scramble,
               history.done.empty() ? history.firstLook : lookAfter(history.done.back()));
    return inverse;
}

std::optional<StripeMove> redoMove(Position& position, MoveHistory& history)
{
    if (history.undone.empty())
        return std::nullopt;
    const StripeMove move = passLast(history.undone, history.done);
    applyMove(position, move);
    return move;
}

} // namespace tamri
