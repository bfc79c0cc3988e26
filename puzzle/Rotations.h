#pragma once
#include "puzzle/BoardGrid.h"
#include "puzzle/StripeRotation.h"

#include <vector>

namespace tamri {

// A stripe turned by some cells, counted as rotateStripe counts them, kept within 1 .. length - 1.
struct Rotation {
    StripeId stripe;
    int cells;
    friend bool operator==(Rotation, Rotation) = default;
};

// Turns in the order they were made, kept as short as the stripes allow: turns of one stripe that
// nothing crossing it separates are one turn, and a turn that comes full circle is none.
using Rotations = std::vector<Rotation>;

// Whether the two stripes' movable parts share a cell (or are one stripe): only then does the
// order of their turns matter.
bool stripesCross(StripeId first, StripeId second);

// The turn joins the last turn of its stripe that no crossing stripe has turned since, or comes
// after all.
void appendRotation(Rotations& rotations, Rotation rotation);

// The moves that take every turn back, last first, each the shorter way round.
int movesToUndo(const Rotations& rotations);

// The picture as the turns leave it, from the picture whole.
CellMap shownBy(const Rotations& rotations);

} // namespace tamri
