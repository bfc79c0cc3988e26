#include "puzzle/StripeRotation.h"

#include <array>
#include <utility>

namespace tamri {

StripeExtent movablePart(StripeId stripe)
{
    if (stripe.index < 0 || stripe.index >= kGridSize)
        return {0, 0};
    return stripe.kind == StripeKind::Row ? StripeExtent{kRowFirst[stripe.index], kRowLen[stripe.index]}
                                          : StripeExtent{kColFirst[stripe.index], kColLen[stripe.index]};
}

const CellRef& cellOf(const CellMap& map, StripeId stripe, int position)
{
    return stripe.kind == StripeKind::Row ? map[stripe.index][position] : map[position][stripe.index];
}

CellRef& cellOf(CellMap& map, StripeId stripe, int position)
{
    return const_cast<CellRef&>(cellOf(std::as_const(map), stripe, position));
}

void rotateStripe(CellMap& shown, StripeId stripe, int shift)
{
    const auto [first, length] = movablePart(stripe);
    if (length <= 0)
        return;
    shift = (shift % length + length) % length;
    // The stripe as it was, since the rotation overwrites it in place.
    std::array<CellRef, kGridSize> before{};
    for (int p = first; p < first + length; ++p)
        before[p] = cellOf(shown, stripe, p);
    for (int p = first; p < first + length; ++p) {
        int q = p - shift;
        if (q < first)
            q += length;
        cellOf(shown, stripe, q) = before[p];
    }
}

} // namespace tamri
