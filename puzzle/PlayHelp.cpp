#include "puzzle/PlayHelp.h"

#include "puzzle/HintState.h"
#include "puzzle/MoveHistory.h"
#include "puzzle/PlayAids.h"

namespace tamri {
namespace {

bool helpAllowed(const GameState& state)
{
    return boardInPlay(state) && !state.ui.drag.held;
}

HelpOutcome turned(const GameState& state, const std::optional<StripeMove>& move)
{
    if (!move)
        return {};
    return {isSolved(state.position.board) ? HelpResult::Solved : HelpResult::Moved, *move};
}

} // namespace

HelpOutcome askHint(GameState& state)
{
    if (!helpAllowed(state))
        return {};
    HintState& hint = state.ui.aids.hint;
    const HintOutcome outcome = advanceHint(hint, state.position, state.history);
    if (outcome == HintOutcome::NoHint)
        return {};
    ++state.position.facts.hints;
    if (outcome != HintOutcome::MoveDue)
        return {HelpResult::Shown, {}};
    ++state.position.facts.hintMoves;
    const StripeMove move = *hint.move;
    clearHint(hint);
    return {makeMove(state.position, state.history, move) ? HelpResult::Solved : HelpResult::Moved, move};
}

HelpOutcome undoLastMove(GameState& state)
{
    return helpAllowed(state) ? turned(state, undoMove(state.position, state.history)) : HelpOutcome{};
}

HelpOutcome redoLastMove(GameState& state)
{
    return helpAllowed(state) ? turned(state, redoMove(state.position, state.history)) : HelpOutcome{};
}

} // namespace tamri
