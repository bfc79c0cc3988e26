/*
 * Checks the table that turns a window size into a layout row, and the search for the largest size
 * that has one. Sizes on either side of the rows' limits fix which row is found, and a list of one
 * size per row fixes the measures it carries. The search is tied back to the table: any size it
 * returns must itself find a row.
 */
#include "puzzle/LayoutTable.h"

#include <gtest/gtest.h>

namespace tamri {
namespace {

// A client size and the number of the row it must find. Row numbers start at 1, which leaves 0
// free for a size without a row.
struct RowCase {
    Size client;
    int row; // 0: no row
};

class LayoutRowLookup : public ::testing::TestWithParam<RowCase> {};

TEST_P(LayoutRowLookup, FirstMatchingRowWins)
{
    const RowCase c = GetParam();
    const std::optional<LayoutRow> row = findLayoutRow(c.client.cx, c.client.cy);
    // Turns a missing row into 0 so that one comparison serves both kinds of case.
    EXPECT_EQ(row ? row->number : 0, c.row) << c.client.cx << " x " << c.client.cy;
}

// Mostly neighbours across a limit: a width of 1280 finds row 5 at 960 high and row 4 at 961, and
// 1600 finds nothing at 840 but row 12 at 841. Width matters as much: 800 is taken, 801 is not.
INSTANTIATE_TEST_SUITE_P(Edges, LayoutRowLookup,
                         ::testing::Values(RowCase{{780, 540}, 0}, RowCase{{800, 541}, 1},
                                           RowCase{{801, 600}, 0}, RowCase{{900, 600}, 0},
                                           RowCase{{1024, 700}, 8}, RowCase{{1024, 701}, 2},
                                           RowCase{{1280, 961}, 4}, RowCase{{1280, 960}, 5},
                                           RowCase{{1360, 700}, 0}, RowCase{{1360, 701}, 9},
                                           RowCase{{1600, 1151}, 10}, RowCase{{1600, 951}, 11},
                                           RowCase{{1600, 841}, 12}, RowCase{{1600, 840}, 0},
                                           RowCase{{1899, 1001}, 13}, RowCase{{1899, 1559}, 13},
                                           RowCase{{1900, 1200}, 0}, RowCase{{1700, 1560}, 0}));

TEST(LayoutRowValues, EveryRowGivesItsMarginsCellSizeAndCentredOrigin)
{
    struct Expected {
        Size client;
        // Here u is the row's cellHalf, and x0 and y0 are its borderX and borderY. Except in row
        // 4, x0 is half of the width that 16 u leave over: for 1600 x 1200 that is (1600 - 16 x
        // 96) / 2 = 32.
        int marginX, marginY, u, x0, y0;
    };
    const Expected rows[] = {
        {{800, 600}, 10, 9, 47, 24, -3},      {{1024, 768}, 12, 12, 61, 24, -3},
        {{1152, 864}, 12, 12, 69, 24, -3},    {{1280, 1024}, 14, 14, 72, 104, 57},
        {{1280, 960}, 14, 13, 77, 24, -3},    {{1280, 800}, 14, 12, 63, 136, 1},
        {{1280, 720}, 14, 12, 61, 152, -3},   {{1280, 700}, 14, 10, 57, 184, -3},
        {{1360, 768}, 15, 12, 61, 192, -3},   {{1600, 1200}, 16, 16, 96, 32, 3},
        {{1600, 1024}, 16, 14, 83, 136, -7},  {{1600, 900}, 16, 13, 72, 224, -3},
        {{1680, 1050}, 17, 14, 84, 168, 0},
    };
    int number = 0;
    for (const Expected& e : rows) {
        // The place in the list is the expected row number, so the entries must stay in table
        // order.
        ++number;
        const std::optional<LayoutRow> row = findLayoutRow(e.client.cx, e.client.cy);
        ASSERT_TRUE(row) << "row " << number;
        EXPECT_EQ(row->number, number);
        EXPECT_EQ(row->marginX, e.marginX) << "row " << number;
        EXPECT_EQ(row->marginY, e.marginY) << "row " << number;
        EXPECT_EQ(row->cellHalf, e.u) << "row " << number;
        EXPECT_EQ(row->borderX, e.x0) << "row " << number;
        EXPECT_EQ(row->borderY, e.y0) << "row " << number;
        EXPECT_EQ(row->fixedScreen.has_value(), number == 4) << "row " << number;
    }
    // The client is 961 high, yet the fixed size is 1020: it belongs to the row and does not
    // follow the window.
    EXPECT_EQ(findLayoutRow(1280, 961)->fixedScreen, (Size{1280, 1020}));
}

// The space at hand and the largest size with a row inside it, or nothing when no row fits.
struct FitCase {
    Size available;
    std::optional<Size> expected;
};

class LargestPlayableClient : public ::testing::TestWithParam<FitCase> {};

TEST_P(LargestPlayableClient, FitsInsideAndHasARow)
{
    const FitCase c = GetParam();
    const std::optional<Size> fitted = largestPlayableClientSize(c.available);
    EXPECT_EQ(fitted, c.expected) << c.available.cx << " x " << c.available.cy;
    if (fitted) {
        EXPECT_TRUE(findLayoutRow(fitted->cx, fitted->cy));
    }
}

// Width gives way where height rules a row out: 1600 needs a height of at least 841, so 1600 x 840
// falls back to 1360 x 840.
INSTANTIATE_TEST_SUITE_P(
    Screens, LargestPlayableClient,
    ::testing::Values(FitCase{{1920, 1080}, Size{1899, 1080}}, FitCase{{1366, 768}, Size{1360, 768}},
                      FitCase{{2560, 1440}, Size{1899, 1440}}, FitCase{{1280, 1024}, Size{1280, 1024}},
                      FitCase{{800, 600}, Size{800, 600}}, FitCase{{1600, 840}, Size{1360, 840}},
                      FitCase{{700, 500}, std::nullopt}, FitCase{{780, 540}, std::nullopt}));

} // namespace
} // namespace tamri
