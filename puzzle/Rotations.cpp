#include "puzzle/Rotations.h"

#include "puzzle/Scramble.h"

namespace tamri {
namespace {

int wrapped(int cells, int length)
{
    return (cells % length + length) % length;
}

bool holds(StripeExtent part, int position)
{
    return position >= part.first && position < part.first + part.length;
}

} // namespace

bool stripesCross(StripeId first, StripeId second)
{
    if (first == second)
        return true;
    if (first.kind == second.kind)
        return false;
    const StripeId row = first.kind == StripeKind::Row ? first : second;
    const StripeId column = first.kind == StripeKind::Row ? second : first;
    return holds(movablePart(row), column.index) && holds(movablePart(column), row.index);
}

void appendRotation(Rotations& rotations, Rotation rotation)
{
    const int length = movablePart(rotation.stripe).length;
    if (length <= 0 || wrapped(rotation.cells, length) == 0)
        return;
    for (auto it = rotations.rbegin(); it != rotations.rend(); ++it) {
        if (it->stripe == rotation.stripe) {
            it->cells = wrapped(it->cells + rotation.cells, length);
            // Nothing after it crosses this stripe, so nothing after it can join another turn now.
            if (it->cells == 0)
                rotations.erase(std::next(it).base());
            return;
        }
        if (stripesCross(it->stripe, rotation.stripe))
            break;
    }
    rotations.push_back({rotation.stripe, wrapped(rotation.cells, length)});
}

int movesToUndo(const Rotations& rotations)
{
    int moves = 0;
    for (const Rotation& rotation : rotations)
        moves += leastMovesForShift(rotation.cells, movablePart(rotation.stripe).length);
    return moves;
}

CellMap shownBy(const Rotations& rotations)
{
    CellMap shown = identityMap();
    for (const Rotation& rotation : rotations)
        rotateStripe(shown, rotation.stripe, rotation.cells);
    return shown;
}

} // namespace tamri
