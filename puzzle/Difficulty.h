#pragma once
#include <string>

namespace tamri {

inline constexpr int kEasy = 1;
inline constexpr int kMedium = 2;
inline constexpr int kHard = 3;
// At XTRA a move rotates what the stripe shows, so stripes must be undone in reverse order.
inline constexpr int kXtra = 4;

// The button's label, in the language of the core's texts; empty for a value outside 1..4, which
// draws no label.
std::string difficultyLabel(int difficulty);
// The last part of the window title, " -- EASY" and so on.
std::string difficultyTitlePart(int difficulty);
// Score multiplier: 1, 2, 4, 5.
int difficultyFactor(int difficulty);
// The button steps EASY, MED., HARD, XTRA and back to EASY.
int nextDifficulty(int difficulty);

} // namespace tamri
