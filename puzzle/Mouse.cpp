#include "puzzle/Mouse.h"

#include "puzzle/DifficultyChoice.h"

namespace tamri {
namespace {

bool strictlyInside(const Rect& r, Point p)
{
    return r.left < p.x && p.x < r.right && r.top < p.y && p.y < r.bottom;
}

bool inside(const Rect& r, Point p)
{
    return r.left <= p.x && p.x < r.right && r.top <= p.y && p.y < r.bottom;
}

bool releaseGated(const GameState& state)
{
    const Flags& flags = state.flags;
    const Point down = state.drag.m_ptDown;
    return flags.m_bPressInPreview || isRefused(flags.m_nLoadStatus) || !flags.m_bGameOn || down.x < 0 ||
           down.y < 0 || flags.m_bHelpShown || state.aids.peeking;
}

} // namespace

PressResult onPress(GameState& state, Point point)
{
    Flags& flags = state.flags;
    if (isRefused(flags.m_nLoadStatus))
        return PressResult::Ignored;
    flags.m_bPressInPreview = flags.m_bPreviewTimer;
    if (!flags.m_bHelpShown && flags.m_bGameOn) {
        state.drag.m_ptDown = point;
        return PressResult::DragStarted;
    }
    if (!flags.m_bHelpShown || flags.m_bGameOn)
        return PressResult::Ignored;

    state.drag.m_ptDown = {-1, -1};
    if (!strictlyInside(state.layout.m_rcButton, point))
        return PressResult::Ignored;
    stepDifficulty(state);
    return PressResult::ButtonClicked;
}

void onDoubleClick(GameState& state)
{
    if (state.flags.m_nLoadStatus == LoadStatus::Accepted && state.flags.m_bGameOn)
        state.flags.m_bDoubleClick = true;
}

std::optional<StripeMove> pendingMove(const GameState& state, Point at)
{
    if (releaseGated(state) || state.flags.m_bDoubleClick || !inside(state.layout.m_rcClient, at))
        return std::nullopt;
    return decideMove(state.board, state.drag.m_ptDown, at);
}

ReleaseOutcome onRelease(GameState& state, Point up)
{
    if (releaseGated(state))
        return {ReleaseResult::Ignored};
    if (state.flags.m_bDoubleClick) {
        state.flags.m_bDoubleClick = false;
        return {ReleaseResult::Ignored};
    }
    // The window system hands the release to the widget that took the press, wherever the
    // pointer is: a drag let go over the menu or outside the window was not meant as a move.
    if (!inside(state.layout.m_rcClient, up))
        return {ReleaseResult::NoMove};
    const std::optional<StripeMove> move = decideMove(state.board, state.drag.m_ptDown, up);
    if (!move)
        return {ReleaseResult::NoMove};
    return {applyMove(state, *move) ? ReleaseResult::Solved : ReleaseResult::Moved, *move};
}

bool applyMove(GameState& state, const StripeMove& move)
{
    stepShift(state.board, move);
    updateShownMap(state.board, move, state.scramble.m_nGameDifficulty);
    ++state.counters.m_nMoves;
    return isSolved(state.board);
}

} // namespace tamri
