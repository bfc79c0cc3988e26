#pragma once
#include "puzzle/BoardGrid.h"
#include "puzzle/Geometry.h"
#include "puzzle/StripeRotation.h"

#include <optional>

namespace tamri {

// One cell of rotation. Direction +1 moves the content toward the stripe's first cell (up-left
// for a row, down-left for a column) and steps its shift up; -1 the other way.
struct StripeMove {
    StripeId stripe;
    int direction;
    friend bool operator==(StripeMove, StripeMove) = default;
};

// Sentinel hit score: no cell under the press.
inline constexpr int kNoHit = 0xFFFFFF;

struct Hit {
    CellRef cell;
    int score; // four times the squared distance to the centre, plus a constant
};

// The board cell whose centre is nearest to the point, among the cells whose bounding box
// (edges included) holds it; ties go to the smaller grid row, then the smaller column.
// scores receives every position's score, kNoHit where the cell is not a candidate.
std::optional<Hit> hitTest(const BoardGeometry& board, Point press, Grid<int>& scores);
std::optional<Hit> hitTest(const BoardGeometry& board, Point press);

// Within this distance of the press (it grows with the cells) a drag is a wobble, not a move.
int dragDeadZone(int cellHalf);

// Which stripe a drag from down to up rotates, read by the sector of its angle around eight
// directions. Left or down-left turns the pressed cell's column stripe, up-right turns it back;
// right or down-right turns its row stripe, up-left turns it back. Drags within the dead zone,
// drags up or down, and stripes that cannot move (row stripes outside 4..14, column stripes
// outside 2..12) give none.
std::optional<StripeMove> classifyDrag(CellRef pressed, Point down, Point up, int cellHalf);

// The stripes a drag or a key can turn: row stripes 4..14 and column stripes 2..12, the ones a
// scramble shifts.
bool canTurn(StripeId stripe);

// What a drag means, before anything changes: a press and a release point give at most one move.
std::optional<StripeMove> decideMove(const BoardGeometry& board, Point down, Point up);

// The stripe's shift after the move, kept within 0 .. length - 1.
void stepShift(BoardPosition& board, const StripeMove& move);

// The shown map drawn from all the shifts, one family first: what a move at difficulties 1-3 shows.
void rebuildFromShifts(BoardPosition& board, StripeKind movedFirst);

// The shown map after the move. At difficulties 1-3 it is rebuilt from all the shifts (so
// stripes may be put back in any order); at XTRA what the stripe shows is rotated by one cell.
void updateShownMap(BoardPosition& board, const StripeMove& move, int difficulty);

// Every position shows its own part of the picture.
bool isSolved(const BoardPosition& board);

} // namespace tamri
