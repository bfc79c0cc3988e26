#include "puzzle/PlayAids.h"

#include "puzzle/DifficultyChoice.h"
#include "puzzle/MoveHistory.h"

namespace tamri {
bool boardInPlay(const GameState& state)
{
    const Flags& flags = state.ui.flags;
    const GameCourse& course = state.position.course;
    return course.m_bGameOn && !flags.m_bHelpShown && flags.m_nLoadStatus == LoadStatus::Accepted &&
           !flags.m_bPressInPreview && !course.m_bPreviewTimer && !state.ui.aids.peeking;
}

bool startPeek(GameState& state)
{
    if (!boardInPlay(state))
        return false;
    state.ui.aids.peeking = true;
    ++state.position.facts.peeks;
    return true;
}

bool endPeek(GameState& state)
{
    if (!state.ui.aids.peeking)
        return false;
    state.ui.aids.peeking = false;
    return true;
}

bool moveCursor(GameState& state, CursorStep step)
{
    if (!boardInPlay(state))
        return false;
    CellRef& cell = state.ui.aids.cursorCell;
    const CellRef next = step == CursorStep::Right ? CellRef{cell.a, cell.b + 1}
                         : step == CursorStep::Left ? CellRef{cell.a, cell.b - 1}
                         : step == CursorStep::Up   ? CellRef{cell.a + 1, cell.b}
                                                    : CellRef{cell.a - 1, cell.b};
    if (isCell(next.a, next.b))
        cell = next;
    state.ui.aids.cursorShown = true;
    return true;
}

bool keyboardCellShown(const GameState& state)
{
    const Flags& flags = state.ui.flags;
    const GameCourse& course = state.position.course;
    return state.ui.aids.cursorShown && course.m_bGameOn && !flags.m_bHelpShown &&
           flags.m_nLoadStatus == LoadStatus::Accepted && !state.ui.aids.peeking && !course.m_bPreviewTimer;
}

ReleaseOutcome turnAtCursor(GameState& state, StripeTurn turn)
{
    if (!boardInPlay(state))
        return {ReleaseResult::Ignored};
    state.ui.aids.cursorShown = true;
    const CellRef cell = state.ui.aids.cursorCell;
    const bool row = turn == StripeTurn::RowToLowerRight || turn == StripeTurn::RowToUpperLeft;
    const int direction = turn == StripeTurn::RowToUpperLeft || turn == StripeTurn::ColumnToLowerLeft ? +1 : -1;
    const StripeMove move{{row ? StripeKind::Row : StripeKind::Column, row ? cell.a : cell.b}, direction};
    if (!canTurn(move.stripe))
        return {ReleaseResult::NoMove};
    return {makeMove(state.position, state.history, move) ? ReleaseResult::Solved : ReleaseResult::Moved, move};
}

bool stepDifficultyByKey(GameState& state)
{
    if (state.ui.flags.m_bPressInPreview || !difficultyButtonShown(state))
        return false;
    stepDifficulty(state);
    return true;
}

} // namespace tamri
