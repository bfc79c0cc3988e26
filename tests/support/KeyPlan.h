#pragma once
#include "puzzle/GameState.h"

#include <string>
#include <vector>

// How a player solves a game without the mouse: the keys, in order, that walk the keyboard's cell
// to each scrambled stripe and turn it back. Shared by the view's test and the end-to-end run.
namespace tamri::test {

// Key names as xdotool spells them: "Left", "Right", "Up", "Down", and "q", "c", "z", "e" for the
// four turns.
std::vector<std::string> solvingKeys(const GameState& state);

} // namespace tamri::test
