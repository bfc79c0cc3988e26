#pragma once
#include "puzzle/BoardGrid.h"

namespace tamri {

enum class StripeKind { Row, Column };

// A row stripe by its grid row a, a column stripe by its grid column b.
struct StripeId {
    StripeKind kind;
    int index;
    friend bool operator==(StripeId, StripeId) = default;
};

struct StripeExtent {
    int first;
    int length;
};

// The stripe's movable part: all its cells but the two border cells at its ends.
StripeExtent movablePart(StripeId stripe);

// The map entry of the stripe's cell at a position along it (b for a row stripe, a for a column).
CellRef& cellOf(CellMap& map, StripeId stripe, int position);
const CellRef& cellOf(const CellMap& map, StripeId stripe, int position);

// Moves what the stripe's movable part shows shift cells toward its first cell, wrapping around:
// up and to the left for a row stripe, down and to the left for a column stripe.
void rotateStripe(CellMap& shown, StripeId stripe, int shift);

} // namespace tamri
