#pragma once
#include "puzzle/Clock.h"
#include "puzzle/GameHost.h"
#include "puzzle/GameState.h"

namespace tamri {

enum class Ending {
    Done, // the last move restored the picture
    Quit, // the player gave up with the End key
};

// Closes the game: score, counters, summary text, the document released, the title, a sound and
// the modal summary box, in the order the player sees them. Returns after the box is closed,
// with the shifts at 0 and the shown map the identity. Paints nothing.
void endGame(GameState& state, Ending ending, const Clock& clock, GameHost& host);

} // namespace tamri
