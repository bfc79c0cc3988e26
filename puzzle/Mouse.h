#pragma once
#include "puzzle/Clock.h"
#include "puzzle/GameHost.h"
#include "puzzle/GameState.h"
#include "puzzle/Painting.h"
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
    NoMove,  // same point, no cell under the press, a vertical drag or a stripe that cannot move
    Moved,   // one stripe rotated one cell and was repainted
    Solved,  // the move restored the picture; the "DONE!" ending has run
};

// The left button comes up: at most one stripe move, painted into the target, counted and
// followed by the completion test.
ReleaseResult onRelease(GameState& state, Point up, const PaintTarget& target, const Clock& clock,
                        GameHost& host);

// Plays one decided move: shift step, shown map, the stripe and margins repainted, the move
// counted, and the "DONE!" ending when the picture is whole. True when it ended the game.
bool applyMove(GameState& state, const StripeMove& move, const PaintTarget& target, const Clock& clock,
               GameHost& host);

} // namespace tamri
