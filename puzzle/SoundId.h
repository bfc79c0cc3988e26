#pragma once

namespace tamri {

// The game's sounds, under the numbers they have always been stored by.
enum class SoundId : int {
    Gong = 101,       // a solved game
    Quit = 103,       // a game given up
    Reached300 = 104, // a solved game that first lifts the high record to 300
    Chime = 105,      // stored with the others; no event plays it
};

} // namespace tamri
