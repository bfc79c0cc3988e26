#include "puzzle/Difficulty.h"

#include "puzzle/Translation.h"

#include <array>

namespace tamri {
namespace {

struct DifficultyInfo {
    Phrase label;
    int factor;
};

// The labels are drawn on the round button: a translation keeps to about four letters.
constexpr std::array<DifficultyInfo, 4> kDifficulties{{
    {TAMRI_TRANSLATABLE("Difficulty", "EASY"), 1},
    {TAMRI_TRANSLATABLE("Difficulty", "MED."), 2},
    {TAMRI_TRANSLATABLE("Difficulty", "HARD"), 4},
    {TAMRI_TRANSLATABLE("Difficulty", "XTRA"), 5},
}};

bool isKnown(int difficulty) { return difficulty >= kEasy && difficulty <= kXtra; }

} // namespace

std::string difficultyLabel(int difficulty)
{
    return isKnown(difficulty) ? translated(kDifficulties[difficulty - 1].label) : std::string{};
}

std::string difficultyTitlePart(int difficulty)
{
    return isKnown(difficulty) ? " -- " + difficultyLabel(difficulty) : std::string{};
}

int difficultyFactor(int difficulty)
{
    return isKnown(difficulty) ? kDifficulties[difficulty - 1].factor : 0;
}

int nextDifficulty(int difficulty)
{
    return difficulty + 1 > kXtra ? kEasy : difficulty + 1;
}

} // namespace tamri
