#include "puzzle/Mouse.h"

#include "puzzle/Difficulty.h"
#include "puzzle/Ending.h"
#include "puzzle/TitleText.h"

namespace tamri {
namespace {

bool strictlyInside(const Rect& r, Point p)
{
    return r.left < p.x && p.x < r.right && r.top < p.y && p.y < r.bottom;
}

bool releaseGated(const GameState& state)
{
    const Flags& flags = state.flags;
    const Point down = state.drag.m_ptDown;
    return flags.m_bPressInPreview || flags.m_nLoadStatus > 0 || !flags.m_bGameOn || down.x < 0 ||
           down.y < 0 || flags.m_bHelpShown;
}

void repaintStripe(const PaintTarget& target, const BoardState& board, StripeId stripe)
{
    const auto [first, length] = movablePart(board, stripe);
    for (int p = first; p < first + length; ++p) {
        if (stripe.kind == StripeKind::Row)
            paintCell(target, board, stripe.index, p);
        else
            paintCell(target, board, p, stripe.index);
    }
    paintMargins(target, board);
}

} // namespace

PressResult onPress(GameState& state, Point point)
{
    Flags& flags = state.flags;
    if (flags.m_nLoadStatus > 0)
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
    flags.m_nDifficulty = nextDifficulty(flags.m_nDifficulty);
    state.texts.m_strDifficulty = difficultyTitlePart(flags.m_nDifficulty);
    rebuildTitle(state.texts);
    return PressResult::ButtonClicked;
}

void onDoubleClick(GameState& state)
{
    if (state.flags.m_nLoadStatus <= 0 && state.flags.m_bGameOn)
        state.flags.m_bDoubleClick = true;
}

ReleaseResult onRelease(GameState& state, Point up, const PaintTarget& target, const Clock& clock,
                        GameHost& host)
{
    if (releaseGated(state))
        return ReleaseResult::Ignored;
    if (state.flags.m_bDoubleClick) {
        state.flags.m_bDoubleClick = false;
        return ReleaseResult::Ignored;
    }
    DragState& drag = state.drag;
    drag.m_ptUp = up;
    if (up == drag.m_ptDown)
        return ReleaseResult::NoMove;

    const std::optional<Hit> hit = hitTest(state.board, drag.m_ptDown, drag.m_anHitDist);
    drag.m_nHitBest = hit ? hit->score : kNoHit;
    if (!hit)
        return ReleaseResult::NoMove;
    drag.m_nHitRow = hit->cell.a;
    drag.m_nHitCol = hit->cell.b;

    const std::optional<StripeMove> move = classifyDrag(hit->cell, drag.m_ptDown, up);
    if (!move)
        return ReleaseResult::NoMove;
    return applyMove(state, *move, target, clock, host) ? ReleaseResult::Solved : ReleaseResult::Moved;
}

bool applyMove(GameState& state, const StripeMove& move, const PaintTarget& target, const Clock& clock,
               GameHost& host)
{
    stepShift(state.board, move);
    updateShownMap(state.board, move, state.flags.m_nDifficulty);
    repaintStripe(target, state.board, move.stripe);
    ++state.counters.m_nMoves;
    if (!isSolved(state.board))
        return false;
    endGame(state, Ending::Done, clock, host);
    return true;
}

} // namespace tamri
