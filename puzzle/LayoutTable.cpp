/*
 * Picks a layout for a client size from a fixed, ordered table of size ranges. findLayoutRow takes
 * the first match and converts it to the numbers a layout is made with; largestPlayableClientSize
 * clips the available size to each row and keeps the largest result. The table is constant, so
 * neither lookup depends on an earlier call.
 */
#include "puzzle/LayoutTable.h"

#include <algorithm>
#include <array>
#include <limits>

namespace tamri {
namespace {

constexpr int kUnlimited = std::numeric_limits<int>::max();

struct TableRow {
    int minWidth, maxWidth, minHeight, maxHeight;
    int marginX, marginY, cellHalf, borderX;
    int centringHeight; // K: the height in which the board is centred
};

// Tested in this order; the first match wins.
constexpr std::array<TableRow, 13> kRows{{
    {0, 800, 541, kUnlimited, 10, 9, 47, 24, 558},
    {0, 1024, 701, kUnlimited, 12, 12, 61, 24, 726},
    {0, 1152, 801, kUnlimited, 12, 12, 69, 24, 822},
    {0, 1280, 961, kUnlimited, 14, 14, 72, 104, 978},
    {0, 1280, 901, kUnlimited, 14, 13, 77, 24, 918},
    {0, 1280, 741, kUnlimited, 14, 12, 63, 136, 758},
    {0, 1280, 701, kUnlimited, 14, 12, 61, 152, 726},
    {0, 1280, 661, kUnlimited, 14, 10, 57, 184, 678},
    {0, 1360, 701, kUnlimited, 15, 12, 61, 192, 726},
    {1361, 1600, 1151, kUnlimited, 16, 16, 96, 32, 1158},
    {1361, 1600, 951, kUnlimited, 16, 14, 83, 136, 982},
    {1361, 1600, 841, kUnlimited, 16, 13, 72, 224, 858},
    {1601, 1899, 1001, 1559, 17, 14, 84, 168, 1008},
}};

// Counted from 1, like LayoutRow::number, so it must change if a row is inserted before the
// fourth.
constexpr int kFixedScreenRow = 4;
constexpr Size kFixedScreen{1280, 1020};

LayoutRow toLayoutRow(const TableRow& row, int number)
{
    // The last figure, borderY, can be slightly negative: row 1 gives (558 - 12 * 47) / 2 = -3,
    // while row 4 gives (978 - 12 * 72) / 2 = 57.
    LayoutRow layout{number, row.marginX, row.marginY, row.cellHalf, row.borderX,
                     (row.centringHeight - 12 * row.cellHalf) / 2, std::nullopt};
    if (number == kFixedScreenRow)
        layout.fixedScreen = kFixedScreen;
    return layout;
}

} // namespace

std::optional<LayoutRow> findLayoutRow(int width, int height)
{
    // Ranges overlap, so order decides: 1280 x 1000 satisfies rows 4 to 9 and gets 4. Some sizes
    // match nothing, such as 1920 x 1080.
    for (std::size_t i = 0; i < kRows.size(); ++i) {
        const TableRow& row = kRows[i];
        if (width >= row.minWidth && width <= row.maxWidth && height >= row.minHeight &&
            height <= row.maxHeight)
            return toLayoutRow(row, static_cast<int>(i) + 1);
    }
    return std::nullopt;
}

std::optional<Size> largestPlayableClientSize(Size available)
{
    std::optional<Size> best;
    // Widened before multiplying, so a very large available size cannot overflow int.
    const auto area = [](Size s) { return static_cast<long long>(s.cx) * s.cy; };
    for (const TableRow& row : kRows) {
        // The largest size of this row's range that fits; it passes the size check, and since
        // it satisfies this row, the lookup finds this row or an earlier one.
        const Size candidate{std::min(available.cx, row.maxWidth), std::min(available.cy, row.maxHeight)};
        if (candidate.cx < std::max(row.minWidth, kMinClientWidth) ||
            candidate.cy < std::max(row.minHeight, kMinClientHeight))
            continue;
        // With 1920 x 1080 available, row 13 offers 1899 x 1080 and beats the 1600 x 1080 of rows
        // 11 and 12.
        if (!best || area(candidate) > area(*best) ||
            (area(candidate) == area(*best) && candidate.cx > best->cx))
            best = candidate;
    }
    return best;
}

} // namespace tamri
