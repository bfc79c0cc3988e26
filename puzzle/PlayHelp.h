#pragma once
#include "puzzle/GameState.h"
#include "puzzle/Mouse.h"

namespace tamri {

// Help for a player who is stuck: hints, undo and redo. Each acts only on a board in play with no
// drag under way, and changes nothing otherwise; each paints nothing and ends nothing, like a
// release. A move any of them makes counts as a move of the game, so the score stays honest.

enum class HelpResult {
    Ignored, // no board in play, a drag under way, or nothing to hint, undo or redo
    Shown,   // a hint lit its stripe, or showed its way too: the board is unchanged
    Moved,   // a stripe turned one cell
    Solved,  // and that restored the picture; the caller ends the game
};

struct HelpOutcome {
    HelpResult result = HelpResult::Ignored;
    StripeMove move{}; // the stripe that turned, for Moved and Solved
};

// The hint key: the next level of the hint on the screen, its third making its move for the player.
// Every level shown counts as a hint.
HelpOutcome askHint(GameState& state);

// The last move taken back, or the last taken back made again.
HelpOutcome undoLastMove(GameState& state);
HelpOutcome redoLastMove(GameState& state);

} // namespace tamri
