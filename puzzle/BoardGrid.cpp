#include "puzzle/BoardGrid.h"

namespace tamri {

void placeGrid(BoardGeometry& board, int u, int x0, int y0)
{
    board.m_nCellHalf = u;
    board.m_nBorderX = x0;
    board.m_nBorderY = y0;
    board.m_ptCell = {};
    for (int a = 0; a < kGridSize; ++a)
        for (int b = 0; b < kGridSize; ++b)
            if (isCell(a, b))
                board.m_ptCell[a][b] = leftVertex(a, b, u, x0, y0);
}

void resetPosition(BoardPosition& board)
{
    board = BoardPosition{};
}

} // namespace tamri
