#pragma once
#include "puzzle/Position.h"
#include "puzzle/StripeMoves.h"

#include <optional>
#include <vector>

namespace tamri {

// How the board was drawn when its history began. Below XTRA a move draws the whole board again
// from the shifts, one family first, so taking back the first move must draw it as it was.
enum class BoardLook { Scrambled, RowsFirst, ColumnsFirst };

// The moves of one game as they were made, and those taken back since the last new move.
struct MoveHistory {
    std::vector<StripeMove> done;
    std::vector<StripeMove> undone; // the last taken back at the end
    BoardLook firstLook = BoardLook::Scrambled;

    friend bool operator==(const MoveHistory&, const MoveHistory&) = default;
};

// A history that begins at the board as it is now: a new game's, or one resumed without its own.
MoveHistory startHistory(const Position& position);

// The move is made on the board and kept; nothing can be redone after it. True when it solved.
bool makeMove(Position& position, MoveHistory& history, const StripeMove& move);

// A move already made on the board is kept; nothing can be redone after it.
void recordMove(MoveHistory& history, const StripeMove& move);

// The last move taken back by its inverse, which counts as a move, and the board drawn exactly as
// before it. The inverse made; none when there was nothing to take back.
std::optional<StripeMove> undoMove(Position& position, MoveHistory& history);

// The last move taken back made again, counted as a move. The move made; none when there was none.
std::optional<StripeMove> redoMove(Position& position, MoveHistory& history);

} // namespace tamri
