#pragma once
#include "puzzle/BoardGrid.h"
#include "puzzle/StripeMoves.h"

class QPainter;

namespace tamri {

// Over the board, while the button is held: the cells of the stripe that will turn, lit, and an
// arrow along it the way its picture will move. Drawn on the screen only, never into the canvas,
// so that letting go leaves the board as it was.
void drawMoveHighlight(QPainter& painter, const BoardState& board, const StripeMove& move);

} // namespace tamri
