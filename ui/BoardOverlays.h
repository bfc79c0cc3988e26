#pragma once
#include "puzzle/BoardGrid.h"
#include "puzzle/StripeMoves.h"
#include "puzzle/Theme.h"

class QPainter;

namespace tamri {

// What is drawn over the board on the screen only, never into the canvas, so that the board is
// the same with and without them. Each is a light line over a dark one, in the look's colours.

// While the button is held: the cells of the stripe that will turn, lit, and an arrow along it the
// way its picture will move.
void drawMoveHighlight(QPainter& painter, const BoardGeometry& board, const StripeMove& move,
                       const ThemeColours& colours);

// A hint: the stripe to turn, outlined in dashes unlike a drag's, and with showWay the arrow a drag
// that way would show.
void drawHint(QPainter& painter, const BoardGeometry& board, const StripeMove& move, bool showWay,
              const ThemeColours& colours);

// The keyboard's cell: a diamond outline, light over dark so that it shows on any picture.
void drawKeyboardCursor(QPainter& painter, const BoardGeometry& board, CellRef cell, const ThemeColours& colours);

} // namespace tamri
