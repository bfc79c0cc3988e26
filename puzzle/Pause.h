#pragma once
#include "puzzle/GameState.h"

#include <string>

namespace tamri {

// A game in play stops, its clock with it, when the controller it was played with is unplugged;
// the next input from any device goes on with it. A saved game keeps the pause.

// What a paused game says, on the screen and to screen readers.
std::string pausedText();

bool gamePaused(const Position& position);
// Seconds the game has been played by `now`, not counting a pause under way.
Seconds secondsPlayed(const Position& position, Seconds now);
// A board in play is paused: the look and the drag end, so that nothing is left held. False when
// there is no board in play to pause, or it already is.
bool pauseGame(GameState& state, Seconds now);
// The clock goes on from where the pause stopped it.
void endPause(GameState& state, Seconds now);

} // namespace tamri
