#pragma once
#include "puzzle/MoveHistory.h"
#include "puzzle/Position.h"
#include "puzzle/StripeMoves.h"

#include <optional>

namespace tamri {

// The best next move in a game in play: the last turn still standing taken back one cell the
// shorter way. At EASY to HARD that is any stripe out of place, as the shifts say; at XTRA the
// scramble and the player's moves since (the history's) are taken back last first, so a hint
// never leads into a dead end. None when no game is in play, the board is solved, or at XTRA
// the history does not explain the board.
std::optional<StripeMove> nextHintMove(const Position& position, const MoveHistory& history);

// The moves that hints alone still need, one less after each: the sum of each standing turn's
// shorter way round, as the scramble's least moves count it. None where nextHintMove gives none
// for want of an explanation; 0 when solved.
std::optional<int> leastMovesLeft(const Position& position, const MoveHistory& history);

// Every movable cell of the stripe shows its own part of the picture.
bool stripeInPlace(const BoardPosition& board, StripeId stripe);

} // namespace tamri
