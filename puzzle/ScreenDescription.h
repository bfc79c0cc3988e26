#pragma once
#include "puzzle/GameState.h"

#include <string>

namespace tamri {

// What a screen reader says of the game area: where the player is, and what can be done there.
struct ScreenDescription {
    std::string name;
    std::string description;
};

ScreenDescription describeScreen(const GameState& state);

} // namespace tamri
