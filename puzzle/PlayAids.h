#pragma once
#include "puzzle/GameState.h"
#include "puzzle/Mouse.h"

namespace tamri {

// The board is on the screen and a move may be made: a game in play, no instructions, no look.
bool boardInPlay(const GameState& state);

// ---- A look at the whole picture ----

// The right button or the look key goes down: while a game is in play the whole picture shows
// until it comes up, and the look is counted. True when a look began.
bool startPeek(GameState& state);
// It comes up: true when a look ended, and the board must come back as it was.
bool endPeek(GameState& state);

// ---- Play without the mouse ----

enum class CursorStep { Left, Right, Up, Down };

// Moves the keyboard's cell to the next cell along one of the stripes through it: Right and Left
// along its row stripe (down-right and up-left), Up and Down along its column stripe (up-right and
// down-left), the only neighbours a diamond shares a side with. At an edge it stays. True when the
// board is in play, which also shows the cell from then on.
bool moveCursor(GameState& state, CursorStep step);

// Whether the keyboard's cell is drawn: once the player has used its keys, while the board of a
// game is on the screen.
bool keyboardCellShown(const GameState& state);

// The four ways a stripe turns, named by where its picture goes.
enum class StripeTurn { RowToLowerRight, RowToUpperLeft, ColumnToLowerLeft, ColumnToUpperRight };

// The keyboard's drag: the stripe through the keyboard's cell turns one cell, as a drag from that
// cell the same way would turn it. Paints nothing and ends nothing, like a release.
ReleaseOutcome turnAtCursor(GameState& state, StripeTurn turn);

// The difficulty key: on the home page, with no game on, what a click on the button does. True
// when the difficulty stepped.
bool stepDifficultyByKey(GameState& state);

} // namespace tamri
