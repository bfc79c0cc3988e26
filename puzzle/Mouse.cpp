/*
 * Turns presses, double-clicks and releases into stripe moves. onPress stores where the button
 * went down, and onRelease pairs that point with the release point to decide a move and make it;
 * pendingMove answers the same question for a drag still going on, without changing anything. Both
 * go through releaseGated, so a preview of the move and the move itself obey the same conditions.
 * applyMove is the step that changes the board.
 */
#include "puzzle/Mouse.h"

#include "puzzle/DifficultyChoice.h"
#include "puzzle/MoveHistory.h"

namespace tamri {
namespace {

// Unlike inside, this leaves out the left and top edges too: with left at 700, x = 700 misses and
// 701 hits.
bool strictlyInside(const Rect& r, Point p)
{
    return r.left < p.x && p.x < r.right && r.top < p.y && p.y < r.bottom;
}

bool inside(const Rect& r, Point p)
{
    return r.left <= p.x && p.x < r.right && r.top <= p.y && p.y < r.bottom;
}

// A negative press point means that no drag was started, which is how a click on the home page is
// kept from becoming a move.
bool releaseGated(const GameState& state)
{
    const Flags& flags = state.ui.flags;
    const Point down = state.ui.drag.m_ptDown;
    return flags.m_bPressInPreview || isRefused(flags.m_nLoadStatus) || !state.position.course.m_bGameOn ||
           down.x < 0 || down.y < 0 || flags.m_bHelpShown || state.ui.aids.peeking;
}

} // namespace

PressResult onPress(GameState& state, Point point)
{
    Flags& flags = state.ui.flags;
    const GameCourse& course = state.position.course;
    if (isRefused(flags.m_nLoadStatus))
        return PressResult::Ignored;
    // Set anew by each press that gets this far, so the first one after the preview lifts the
    // block that this flag also puts on the keys.
    flags.m_bPressInPreview = course.m_bPreviewTimer;
    if (!flags.m_bHelpShown && course.m_bGameOn) {
        state.ui.drag.m_ptDown = point;
        state.ui.drag.held = true;
        return PressResult::DragStarted;
    }
    // The difficulty button counts only on the instructions with no game on, the same case in
    // which onKey asks for it to be drawn.
    if (!flags.m_bHelpShown || course.m_bGameOn)
        return PressResult::Ignored;

    state.ui.drag.m_ptDown = {-1, -1};
    if (!strictlyInside(state.screen.layout.m_rcButton, point))
        return PressResult::Ignored;
    stepDifficulty(state);
    return PressResult::ButtonClicked;
}

void onDoubleClick(GameState& state)
{
    if (state.ui.flags.m_nLoadStatus == LoadStatus::Accepted && state.position.course.m_bGameOn)
        state.ui.flags.m_bDoubleClick = true;
}

std::optional<StripeMove> pendingMove(const GameState& state, Point at)
{
    if (releaseGated(state) || state.ui.flags.m_bDoubleClick || !inside(state.screen.layout.m_rcClient, at))
        return std::nullopt;
    return decideMove(state.screen.board, state.ui.drag.m_ptDown, at);
}

ReleaseOutcome onRelease(GameState& state, Point up)
{
    if (releaseGated(state))
        return {ReleaseResult::Ignored};
    // The flag swallows a single release, the one that ends the double-click; pendingMove reads it
    // but leaves it set for this.
    if (state.ui.flags.m_bDoubleClick) {
        state.ui.flags.m_bDoubleClick = false;
        return {ReleaseResult::Ignored};
    }
    // The window system hands the release to the widget that took the press, wherever the
    // pointer is: a drag let go over the menu or outside the window was not meant as a move.
    if (!inside(state.screen.layout.m_rcClient, up))
        return {ReleaseResult::NoMove};
    const std::optional<StripeMove> move = decideMove(state.screen.board, state.ui.drag.m_ptDown, up);
    if (!move)
        return {ReleaseResult::NoMove};
    return {makeMove(state.position, state.history, *move) ? ReleaseResult::Solved : ReleaseResult::Moved, *move};
}

bool applyMove(Position& position, const StripeMove& move)
{
    // The shift goes first because below XTRA the shown map follows from the shifts, and isSolved
    // must see the finished board.
    stepShift(position.board, move);
    updateShownMap(position.board, move, position.facts.difficulty);
    ++position.course.m_nMoves;
    return isSolved(position.board);
}

} // namespace tamri
