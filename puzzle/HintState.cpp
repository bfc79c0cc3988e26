/*
 * Walks one stored move through three hint levels, searching for a new one only when none is held
 * or the last level was reached.
 */
#include "puzzle/HintState.h"

#include "puzzle/Hint.h"

namespace tamri {

HintOutcome advanceHint(HintState& state, const Position& position, const MoveHistory& history)
{
    // Level 3 also starts over here, even if the caller has not cleared the state.
    if (state.level <= 0 || state.level >= 3 || !state.move) {
        clearHint(state);
        state.move = nextHintMove(position, history);
        if (!state.move)
            return HintOutcome::NoHint;
        state.level = 1;
        return HintOutcome::StripeLit;
    }
    ++state.level;
    return state.level == 2 ? HintOutcome::WayShown : HintOutcome::MoveDue;
}

void clearHint(HintState& state)
{
    state = HintState{};
}

} // namespace tamri
