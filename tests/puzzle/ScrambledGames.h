#pragma once
#include "puzzle/MoveHistory.h"
#include "puzzle/Position.h"
#include "puzzle/RandomGenerator.h"
#include "puzzle/Scramble.h"

#include <cstdint>
#include <random>

namespace tamri::testing {

// A game in play just after the preview, scrambled as the game does it from the seed.
inline Position scrambledGame(int difficulty, std::uint32_t seed)
{
    RandomGenerator random(seed);
    Position position;
    chooseScramble(position, difficulty, random);
    applyScramble(position, random);
    position.course.m_bGameOn = true;
    return position;
}

// Any move a drag could make: row stripes 4..14 and column stripes 2..12, either way.
inline StripeMove anyMove(std::mt19937& draws)
{
    const bool row = draws() % 2 == 0;
    const int first = row ? kFirstShiftableRow : kFirstShiftableColumn;
    const int index = first + static_cast<int>(draws() % kShiftableStripes);
    return {{row ? StripeKind::Row : StripeKind::Column, index}, draws() % 2 == 0 ? +1 : -1};
}

} // namespace tamri::testing
