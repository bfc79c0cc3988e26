#pragma once
#include "puzzle/GameState.h"
#include "puzzle/RandomGenerator.h"

#include <string_view>

namespace tamri {

// A newly opened, accepted picture: a scramble is chosen at the button's difficulty and the picture
// is shown whole for three seconds; the title names the file. Every start replaces a preview under
// way, with a fresh scramble.
void startPreview(GameState& state, RandomGenerator& random, std::string_view pathName);

// The three seconds are up at `now`: the scramble is applied and the board comes up in play, its
// time running. False, with only the preview ended, while a refused picture is shown; false and
// nothing changed when no preview is under way.
bool endPreview(GameState& state, RandomGenerator& random, Seconds now);

// The board of the game in play comes back on the screen, over whatever the page showed.
void showGame(GameState& state);

} // namespace tamri
