#include "tests/support/KeyPlan.h"

#include "tests/support/Solver.h"


namespace tamri::test {
namespace {

// Step by step toward the cell, along the stripes (Up and Down change a, Right and Left change
// b), each step onto a cell of the board: the board is convex in a and b, so one of the two
// steps that bring the cursor closer always lands on it.
void walk(std::vector<std::string>& keys, CellRef from, CellRef to)
{
    CellRef at = from;
    while (at != to) {
        const CellRef alongRow{at.a, at.b + (to.b > at.b ? 1 : -1)};
        const CellRef alongColumn{at.a + (to.a > at.a ? 1 : -1), at.b};
        if (at.b != to.b && isCell(alongRow.a, alongRow.b)) {
            keys.push_back(to.b > at.b ? "Right" : "Left");
            at = alongRow;
        } else if (at.a != to.a && isCell(alongColumn.a, alongColumn.b)) {
            keys.push_back(to.a > at.a ? "Up" : "Down");
            at = alongColumn;
        } else {
            return; // never on this board; the plan then fails its test rather than loop
        }
    }
}

} // namespace

std::vector<std::string> solvingKeys(const GameState& state)
{
    std::vector<std::string> keys;
    CellRef cursor = state.ui.aids.cursorCell;
    for (const StripeId& stripe : solvingOrder(state)) {
        const StripeExtent part = movablePart(stripe);
        const CellRef cell = stripe.kind == StripeKind::Row ? CellRef{stripe.index, part.first}
                                                            : CellRef{part.first, stripe.index};
        walk(keys, cursor, cell);
        cursor = cell;
        // Direction -1 moves the picture down-right along a row stripe, up-right along a column.
        const StripeUndo undo = undoOf(state.position.board, stripe);
        const bool back = undo.direction < 0;
        const char* key = stripe.kind == StripeKind::Row ? (back ? "c" : "q") : (back ? "e" : "z");
        keys.insert(keys.end(), static_cast<std::size_t>(undo.turns), key);
    }
    return keys;
}

} // namespace tamri::test
