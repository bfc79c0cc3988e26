#include "tests/support/KeyPlan.h"

#include "puzzle/Difficulty.h"
#include "tests/support/Solver.h"

#include <algorithm>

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
    std::vector<StripeId> order = scrambleOrder(state);
    if (state.scramble.m_nGameDifficulty == kXtra)
        std::reverse(order.begin(), order.end());
    const BoardState& board = state.board;
    std::vector<std::string> keys;
    CellRef cursor = state.aids.m_cellCursor;
    for (const StripeId& stripe : order) {
        const StripeExtent part = movablePart(board, stripe);
        const CellRef cell = stripe.kind == StripeKind::Row ? CellRef{stripe.index, part.first}
                                                            : CellRef{part.first, stripe.index};
        walk(keys, cursor, cell);
        cursor = cell;
        const int shift = (stripe.kind == StripeKind::Row ? board.m_anRowShift : board.m_anColShift)[stripe.index];
        // The shorter way round, as the drags go: the shift stepped down to 0, or up through its length.
        const bool back = shift <= part.length - shift;
        const int turns = back ? shift : part.length - shift;
        const char* key = stripe.kind == StripeKind::Row ? (back ? "c" : "q") : (back ? "e" : "z");
        keys.insert(keys.end(), static_cast<std::size_t>(turns), key);
    }
    return keys;
}

} // namespace tamri::test
