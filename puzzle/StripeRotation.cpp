#include "puzzle/StripeRotation.h"

namespace tamri {

StripeExtent movablePart(const BoardState& board, StripeId stripe)
{
    if (stripe.index < 0 || stripe.index >= kGridSize)
        return {0, 0};
    return stripe.kind == StripeKind::Row
               ? StripeExtent{board.m_anRowFirst[stripe.index], board.m_anRowLen[stripe.index]}
               : StripeExtent{board.m_anColFirst[stripe.index], board.m_anColLen[stripe.index]};
}

CellRef& cellOf(CellMap& map, StripeId stripe, int position)
{
    return stripe.kind == StripeKind::Row ? map[stripe.index][position] : map[position][stripe.index];
}

void rotateStripe(BoardState& board, StripeId stripe, int shift)
{
    const auto [first, length] = movablePart(board, stripe);
    if (length <= 0)
        return;
    shift = (shift % length + length) % length;
    for (int p = first; p < first + length; ++p) {
        int q = p - shift;
        if (q < first)
            q += length;
        cellOf(board.m_mapShown, stripe, q) = cellOf(board.m_mapWork, stripe, p);
    }
    for (int p = first; p < first + length; ++p)
        cellOf(board.m_mapWork, stripe, p) = cellOf(board.m_mapShown, stripe, p);
}

} // namespace tamri
