/*
 * Turns a scrambled game into the mouse drags that undo it. Stripes whose shift is not 0 are
 * listed in scramble order, the list is reversed at XTRA, and each shift becomes a direction and a
 * number of one-cell turns, with one drag laid out on the screen geometry per turn. All of it is
 * computed up front from the state as given; no drag is played here.
 */
#include "tests/support/Solver.h"

#include "puzzle/Difficulty.h"

#include <algorithm>

namespace tamri::test {
namespace {

// A press on a movable cell of the stripe, then half a cell along it: left for +1 in both
// families; up along a row stripe, down along a column stripe.
Drag dragAlong(const BoardGeometry& board, StripeId stripe, int direction, int cellOffset)
{
    const StripeExtent part = movablePart(stripe);
    // The offset runs on from drag to drag and wraps within the movable part: with 5 movable
    // cells, offset 7 presses the third.
    const int position = part.first + cellOffset % part.length;
    const CellRef cell = stripe.kind == StripeKind::Row ? CellRef{stripe.index, position}
                                                        : CellRef{position, stripe.index};
    const int u = board.m_nCellHalf;
    const Point vertex = board.m_ptCell[cell.a][cell.b];
    const Point centre{vertex.x + u, vertex.y};
    // At least 1 each way, so the drag keeps its direction on a tiny board. With u = 20 and
    // direction +1 a row stripe gets (-10, -6), a column stripe (-10, +6).
    const int dx = -direction * std::max(1, u / 2);
    const int dy = (stripe.kind == StripeKind::Row ? -direction : direction) * std::max(1, u / 3);
    return {centre, {centre.x + dx, centre.y + dy}};
}

} // namespace

std::vector<StripeId> scrambleOrder(const GameState& state)
{
    std::vector<StripeId> order;
    for (int k = 0; k < 13; ++k) {
        const int a = state.position.scramble.m_anRowOrder[k] + 3;
        const int b = state.position.scramble.m_anColOrder[k] + 1;
        if (state.position.board.m_anRowShift[a] != 0)
            order.push_back({StripeKind::Row, a});
        if (state.position.board.m_anColShift[b] != 0)
            order.push_back({StripeKind::Column, b});
    }
    return order;
}

std::vector<StripeId> solvingOrder(const GameState& state)
{
    std::vector<StripeId> order = scrambleOrder(state);
    if (state.position.facts.difficulty == kXtra)
        std::reverse(order.begin(), order.end());
    return order;
}

StripeUndo undoOf(const BoardPosition& board, StripeId stripe)
{
    const int length = movablePart(stripe).length;
    const int shift = (stripe.kind == StripeKind::Row ? board.m_anRowShift : board.m_anColShift)[stripe.index];
    // With length 10, shift 3 gives 3 turns down and shift 7 gives 3 turns up; the tie at 5 goes
    // down, and shift 0 gives no turns.
    return shift <= length - shift ? StripeUndo{-1, shift} : StripeUndo{+1, length - shift};
}

std::vector<Drag> undoingDrags(const BoardGeometry& geometry, const BoardPosition& board,
                               const std::vector<StripeId>& order)
{
    std::vector<Drag> drags;
    int cellOffset = 0;
    // Shifts are read from the unchanged `board`, so a stripe named twice in `order` would be
    // turned back twice.
    for (const StripeId& stripe : order) {
        const StripeUndo undo = undoOf(board, stripe);
        for (int turn = 0; turn < undo.turns; ++turn)
            drags.push_back(dragAlong(geometry, stripe, undo.direction, cellOffset++));
    }
    return drags;
}

std::vector<Drag> solvingDrags(const GameState& state)
{
    return undoingDrags(state.screen.board, state.position.board, solvingOrder(state));
}

} // namespace tamri::test
