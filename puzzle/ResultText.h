#pragma once
#include "puzzle/Ending.h"

#include <cstddef>
#include <string>

namespace tamri {

// A shared result goes whole into a short post.
inline constexpr std::size_t kMostResultCharacters = 280;

// A closed game as a player passes it on: the day for a day's puzzle, the difficulty, how it ended,
// the moves against the least, the time, the peeks and hints, and the game code that deals the same
// board. Plain lines joined by "\n", each with words in it, so that a screen reader reads it aloud
// as it reads; in the language of the core's texts.
std::string resultText(const FinishedGame& game);

} // namespace tamri
