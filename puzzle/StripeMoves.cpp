#include "puzzle/StripeMoves.h"

#include "puzzle/Difficulty.h"
#include "puzzle/Scramble.h"

#include <algorithm>
#include <cstdint>

namespace tamri {
namespace {

constexpr int square(int v) { return v * v; }

int cornerScore(Point press, Point vertex, int u)
{
    const int dx = press.x - vertex.x;
    const int dy = press.y - vertex.y;
    return square(dx) + square(dx - 2 * u) + 2 * square(dx - u) + square(dy + u) + square(dy - u) +
           2 * square(dy);
}

bool inBoundingBox(Point press, Point vertex, int u)
{
    return press.x >= vertex.x && press.x <= vertex.x + 2 * u && press.y >= vertex.y - u &&
           press.y <= vertex.y + u;
}

} // namespace

void rebuildFromShifts(BoardPosition& board, StripeKind movedFirst)
{
    board.m_mapShown = identityMap();
    const StripeKind other = movedFirst == StripeKind::Row ? StripeKind::Column : StripeKind::Row;
    for (const StripeKind kind : {movedFirst, other}) {
        const StripeTable& shifts = kind == StripeKind::Row ? board.m_anRowShift : board.m_anColShift;
        for (int index = 0; index < kGridSize; ++index)
            rotateStripe(board.m_mapShown, {kind, index}, shifts[index]);
    }
}

std::optional<Hit> hitTest(const BoardGeometry& board, Point press, Grid<int>& scores)
{
    for (auto& row : scores)
        row.fill(kNoHit);
    const int u = board.m_nCellHalf;
    std::optional<Hit> best;
    for (int a = 2; a <= 16; ++a) {
        for (int b = board.m_anStripeFirst[a]; b < board.m_anStripeFirst[a] + board.m_anStripeCount[a]; ++b) {
            const Point vertex = board.m_ptCell[a][b];
            if (!inBoundingBox(press, vertex, u))
                continue;
            scores[a][b] = cornerScore(press, vertex, u);
            if (scores[a][b] < (best ? best->score : kNoHit))
                best = Hit{{a, b}, scores[a][b]};
        }
    }
    return best;
}

std::optional<Hit> hitTest(const BoardGeometry& board, Point press)
{
    Grid<int> scores;
    return hitTest(board, press, scores);
}

int dragDeadZone(int cellHalf)
{
    return std::max(2, cellHalf / 8);
}

std::optional<StripeMove> classifyDrag(CellRef pressed, Point down, Point up, int cellHalf)
{
    const std::int64_t dx = up.x - down.x;
    const std::int64_t dy = up.y - down.y;
    const std::int64_t dead = dragDeadZone(cellHalf);
    if (dx * dx + dy * dy <= dead * dead)
        return std::nullopt;
    // Sectors of 45 degrees around the eight compass directions: tan 22.5 = 0.414 and
    // tan 67.5 = 2.414 split the horizontal, diagonal and vertical ones.
    const std::int64_t across = dx < 0 ? -dx : dx;
    const std::int64_t upDown = dy < 0 ? -dy : dy;
    if (upDown * 1000 > across * 2414)
        return std::nullopt; // up or down: neither family runs that way
    const bool horizontal = upDown * 1000 < across * 414;
    const bool alongColumn = horizontal ? dx < 0 : (dx < 0) == (dy > 0); // left, down-left or up-right
    const int direction = dx < 0 ? +1 : -1;
    const StripeId stripe = alongColumn ? StripeId{StripeKind::Column, pressed.b} : StripeId{StripeKind::Row, pressed.a};
    if (!canTurn(stripe))
        return std::nullopt;
    return StripeMove{stripe, direction};
}

bool canTurn(StripeId stripe)
{
    const int first = stripe.kind == StripeKind::Row ? kFirstShiftableRow : kFirstShiftableColumn;
    return stripe.index >= first && stripe.index < first + kShiftableStripes;
}

std::optional<StripeMove> decideMove(const BoardGeometry& board, Point down, Point up)
{
    const std::optional<Hit> hit = hitTest(board, down);
    if (!hit)
        return std::nullopt;
    return classifyDrag(hit->cell, down, up, board.m_nCellHalf);
}

void stepShift(BoardPosition& board, const StripeMove& move)
{
    const int length = movablePart(move.stripe).length;
    StripeTable& shifts = move.stripe.kind == StripeKind::Row ? board.m_anRowShift : board.m_anColShift;
    int& shift = shifts[move.stripe.index];
    shift += move.direction;
    if (shift > length - 1)
        shift -= length;
    else if (shift < 0)
        shift += length;
}

void updateShownMap(BoardPosition& board, const StripeMove& move, int difficulty)
{
    if (difficulty == kXtra) {
        rotateStripe(board.m_mapShown, move.stripe, move.direction);
    } else {
        rebuildFromShifts(board, move.stripe.kind);
    }
}

bool isSolved(const BoardPosition& board)
{
    for (int a = 0; a < kPlayArea; ++a)
        for (int b = 0; b < kPlayArea; ++b)
            if (board.m_mapShown[a][b] != CellRef{a, b})
                return false;
    return true;
}

} // namespace tamri
