#pragma once
#include "puzzle/BoardGrid.h"
#include "puzzle/Position.h"
#include "puzzle/RandomGenerator.h"
#include "puzzle/StripeRotation.h"

#include <vector>

namespace tamri {

// Stripe families as they take part in a scramble: row stripes 4..14 and column stripes 2..12.
inline constexpr int kShiftableStripes = 11;
inline constexpr int kFirstShiftableRow = 4;
inline constexpr int kFirstShiftableColumn = 2;

// A chosen scramble: the shifts of both families and the least moves that undo them.
struct ShiftChoice {
    StripeTable rowShift{};
    StripeTable colShift{};
    int rowShifted = 0;
    int colShifted = 0;
    int rowPassMoves = 0;
    int colPassMoves = 0;
    int leastMoves = 0;
};

// One in N that shift s (1..9) is chosen for table row r (0..10) at difficulty d; 0 never.
int shiftChance(int r, int s, int difficulty);

// The shorter way back: s cells forward or length - s cells back.
int leastMovesForShift(int shift, int movableLength);

// Draws the shifts, repeating each family's pass until its count of shifted stripes lies
// within the difficulty's limits. Rows first, then columns, from the same generator.
ShiftChoice chooseShifts(int difficulty, RandomGenerator& random);

// For a new game at `difficulty`: the shifts into the board, the counts into the scramble, no
// moves yet.
void chooseScramble(Position& position, int difficulty, RandomGenerator& random);

// The stripes as the scramble turns them, row and column by turns, each with its whole shift.
std::vector<StripeId> scrambleSequence(const ScrambleState& scramble);

// The board's shifts drawn onto the picture in the scramble's order: how a scramble looks.
void showScramble(BoardPosition& board, const ScrambleState& scramble);

// At the end of the preview: the shifts applied to the maps in a random order that
// interleaves the families (row, column, row, ...). At XTRA the player must undo that order.
void applyScramble(Position& position, RandomGenerator& random);

} // namespace tamri
