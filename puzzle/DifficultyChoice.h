#pragma once
#include "puzzle/GameState.h"

namespace tamri {

// The difficulty steps EASY, MED., HARD, XTRA and round again; the title follows.
void stepDifficulty(GameState& state);

// The difficulty of the next game, chosen outright (a remembered choice); the title follows. A
// value outside 1..4 changes nothing.
void setDifficulty(GameState& state, int difficulty);

// The round button is on the screen: the home page, with no game on.
bool difficultyButtonShown(const GameState& state);

} // namespace tamri
