#pragma once
// Games under way in the core state, as saving and resuming meet them: a preview with its shifts
// chosen, or a board in play after a few moves.
#include "puzzle/GameState.h"
#include "puzzle/StripeMoves.h"

#include <cstdint>
#include <vector>

namespace tamri::test {

inline constexpr Seconds kGameStart = 1'000'000;

// A few moves along the shiftable stripes, both ways, as a player might make them.
const std::vector<StripeMove>& sampleMoves();

// A move as the release makes it and the view shows it: the shift stepped, the shown map after
// it, its stripe painted, one more move, kept in the history.
void makeMove(GameState& state, const StripeMove& move);

// The preview of a new game at `difficulty`, its scramble drawn with `seed`.
GameState previewAt(int difficulty, std::uint32_t seed);

// The same game's board in play since kGameStart, its history begun at the scramble, after the
// first `moves` of sampleMoves().
GameState playAt(int difficulty, std::uint32_t seed, int moves);

} // namespace tamri::test
