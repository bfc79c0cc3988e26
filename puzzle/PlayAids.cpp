#include "puzzle/PlayAids.h"

namespace tamri {
namespace {

// The board is on the screen and a move may be made.
bool boardInPlay(const GameState& state)
{
    const Flags& flags = state.flags;
    return flags.m_bGameOn && !flags.m_bHelpShown && flags.m_nLoadStatus == 0 && !flags.m_bPressInPreview &&
           !flags.m_bPreviewTimer && !state.aids.m_bPeeking;
}

} // namespace

bool startPeek(GameState& state)
{
    if (!boardInPlay(state))
        return false;
    state.aids.m_bPeeking = true;
    ++state.aids.m_nPeeks;
    return true;
}

bool endPeek(GameState& state)
{
    if (!state.aids.m_bPeeking)
        return false;
    state.aids.m_bPeeking = false;
    return true;
}

bool moveCursor(GameState& state, CursorStep step)
{
    if (!boardInPlay(state))
        return false;
    CellRef& cell = state.aids.m_cellCursor;
    const CellRef next = step == CursorStep::Right ? CellRef{cell.a, cell.b + 1}
                         : step == CursorStep::Left ? CellRef{cell.a, cell.b - 1}
                         : step == CursorStep::Up   ? CellRef{cell.a + 1, cell.b}
                                                    : CellRef{cell.a - 1, cell.b};
    if (isCell(next.a, next.b))
        cell = next;
    state.aids.m_bCursorShown = true;
    return true;
}

bool keyboardCellShown(const GameState& state)
{
    const Flags& flags = state.flags;
    return state.aids.m_bCursorShown && flags.m_bGameOn && !flags.m_bHelpShown && flags.m_nLoadStatus == 0 &&
           !state.aids.m_bPeeking && !flags.m_bPreviewTimer;
}

ReleaseOutcome turnAtCursor(GameState& state, StripeTurn turn)
{
    if (!boardInPlay(state))
        return {ReleaseResult::Ignored};
    state.aids.m_bCursorShown = true;
    const CellRef cell = state.aids.m_cellCursor;
    const bool row = turn == StripeTurn::RowToLowerRight || turn == StripeTurn::RowToUpperLeft;
    const int direction = turn == StripeTurn::RowToUpperLeft || turn == StripeTurn::ColumnToLowerLeft ? +1 : -1;
    // The stripes a drag can turn: rows 4..14 and columns 2..12.
    if (row ? cell.a < 4 || cell.a > 14 : cell.b < 2 || cell.b > 12)
        return {ReleaseResult::NoMove};
    const StripeMove move{{row ? StripeKind::Row : StripeKind::Column, row ? cell.a : cell.b}, direction};
    return {applyMove(state, move) ? ReleaseResult::Solved : ReleaseResult::Moved, move};
}

bool stepDifficultyByKey(GameState& state)
{
    const Flags& flags = state.flags;
    if (flags.m_bPressInPreview || flags.m_nLoadStatus > 0 || !flags.m_bHelpShown || flags.m_bGameOn)
        return false;
    stepDifficulty(state);
    return true;
}

} // namespace tamri
