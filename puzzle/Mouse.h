#pragma once
#include "puzzle/GameState.h"
#include "puzzle/StripeMoves.h"

namespace tamri {

enum class PressResult {
    Ignored,       // a rejected picture is shown, or the press means nothing here
    DragStarted,   // during a game: the press point is kept for the release
    ButtonClicked, // on the home page: the difficulty stepped; repaint the button, set m_strTitle
};

// The left button goes down.
PressResult onPress(GameState& state, Point point);

// A double-click during a game: its second release must not move a stripe.
void onDoubleClick(GameState& state);

enum class ReleaseResult {
    Ignored, // a gate held (preview press, rejected picture, no game, help shown, double-click)
    NoMove,  // same point, outside the game area, no cell under the press, a vertical drag, or a
             // stripe that cannot move
    Moved,   // one stripe turned one cell
    Solved,  // that turn restored the picture; the caller ends the game
};

struct ReleaseOutcome {
    ReleaseResult result = ReleaseResult::Ignored;
    StripeMove move{}; // the stripe that turned, for Moved and Solved
};

// The left button comes up at `up`: at most one stripe move, decided by decideMove from the press
// and release points and played on the board. Paints nothing and ends nothing.
ReleaseOutcome onRelease(GameState& state, Point up);

// The move a release at `at` would make, to show it while the button is held. Changes nothing.
std::optional<StripeMove> pendingMove(const GameState& state, Point at);

// Plays one decided move: shift step, shown map, the move counted. True when the picture is whole.
bool applyMove(Position& position, const StripeMove& move);

} // namespace tamri
