#pragma once
#include "puzzle/MoveHistory.h"
#include "puzzle/Position.h"
#include "puzzle/StripeMoves.h"

#include <optional>

namespace tamri {

// How far the hints on the current stripe have gone: 0 none, 1 the stripe lit, 2 its way shown
// too, 3 the move due. The move stays the one found at level 1 until the hint is cleared.
struct HintState {
    int level = 0;
    std::optional<StripeMove> move;

    friend bool operator==(const HintState&, const HintState&) = default;
};

enum class HintOutcome {
    NoHint,     // nothing to hint: no game in play, or no move found
    StripeLit,  // level 1
    WayShown,   // level 2
    MoveDue,    // level 3: the caller makes state.move as a move and a hint, then clears
};

// One press of the hint: the next level on the same stripe, or level 1 again on the stripe that
// is now the best to fix once the last level was reached. The board is never changed here.
HintOutcome advanceHint(HintState& state, const Position& position, const MoveHistory& history);

// Any move, look at the picture or change of page puts the hint away.
void clearHint(HintState& state);

} // namespace tamri
