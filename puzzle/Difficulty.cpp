#include "puzzle/Difficulty.h"

#include <array>

namespace tamri {
namespace {

struct DifficultyInfo {
    std::string_view label;
    std::string_view titlePart;
    int factor;
};

constexpr std::array<DifficultyInfo, 4> kDifficulties{{
    {"EASY", " -- EASY", 1},
    {"MED.", " -- MED.", 2},
    {"HARD", " -- HARD", 4},
    {"XTRA", " -- XTRA", 5},
}};

bool isKnown(int difficulty) { return difficulty >= kEasy && difficulty <= kXtra; }

} // namespace

std::string_view difficultyLabel(int difficulty)
{
    return isKnown(difficulty) ? kDifficulties[difficulty - 1].label : std::string_view{};
}

std::string_view difficultyTitlePart(int difficulty)
{
    return isKnown(difficulty) ? kDifficulties[difficulty - 1].titlePart : std::string_view{};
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
