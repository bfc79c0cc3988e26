#pragma once
#include "puzzle/GameState.h"
#include "puzzle/StripeRotation.h"

#include <vector>

// How a player undoes a scramble: which stripes, which way, and the drags that do it. Shared
// by the engine's property test, the view's tests, the end-to-end drag planner and the soak.
namespace tamri::test {

struct Drag {
    Point down;
    Point up;
};

// The stripes the scramble rotated, in the order it rotated them.
std::vector<StripeId> scrambleOrder(const GameState& state);

// The order that solves the game: the scramble's, reversed at XTRA, where it must be undone last
// first. At the other difficulties any order would do.
std::vector<StripeId> solvingOrder(const GameState& state);

// How one stripe goes back: the shorter way round, its shift stepped down to 0 (direction -1) or
// up through its length (+1), one cell per turn.
struct StripeUndo {
    int direction;
    int turns;
};
StripeUndo undoOf(const BoardPosition& board, StripeId stripe);

// The drags that bring each stripe of `order` back, in that order, each the shorter way round
// (its shift stepped down to 0, or up through its length). At XTRA the order must be the
// reverse of scrambleOrder; at the other difficulties any order solves the board. Consecutive
// drags press different cells, so no two of them make a double-click.
std::vector<Drag> undoingDrags(const BoardGeometry& geometry, const BoardPosition& board,
                               const std::vector<StripeId>& order);

// The drags that solve the game on the board as it is after the preview's tick.
std::vector<Drag> solvingDrags(const GameState& state);

} // namespace tamri::test
