#include "puzzle/Painting.h"

#include "PuzzleFakes.h"

#include <gtest/gtest.h>

namespace tamri {
namespace {

using testing::GuardedSurface;
using testing::kUntouched;
using testing::TestPicture;

using testing::smallBoard;
constexpr int kU = testing::kSmallU;
constexpr int kX0 = testing::kSmallX0;
constexpr int kY0 = testing::kSmallY0;
constexpr int kWidth = testing::kSmallWidth;
constexpr int kHeight = testing::kSmallHeight;

bool inBoard(int x, int y)
{
    return x >= kX0 && x < kX0 + 16 * kU && y >= kY0 && y < kY0 + 12 * kU;
}

TEST(Preview, FillsExactlyTheRowsOfThePictureTopRowFirst)
{
    const TestPicture picture(kWidth, kHeight);
    GuardedSurface canvas(kWidth + 3, kHeight + 3);
    paintPreview({canvas.surface(), picture.view()});
    // The top row of the picture (stored last) lands on screen row 0, the bottom on row H - 1.
    EXPECT_EQ(canvas.at(7, 0), testing::pictureValue(7, kHeight - 1));
    EXPECT_EQ(canvas.at(7, kHeight - 1), testing::pictureValue(7, 0));
    for (int y = -2; y < kHeight + 5; ++y)
        for (int x = -2; x < kWidth + 5; ++x) {
            const bool inPicture = x >= 0 && x < kWidth && y >= 0 && y < kHeight;
            ASSERT_EQ(canvas.at(x, y), inPicture ? picture.shownAt(x, y) : kUntouched) << x << ", " << y;
        }
}

TEST(PaintCell, ShowsTheMappedCellsPixels)
{
    const TestPicture picture(kWidth, kHeight);
    GuardedSurface canvas(kWidth, kHeight);
    const BoardGeometry board = smallBoard();
    CellMap shown = identityMap();
    shown[9][5] = {11, 4};
    paintCell({canvas.surface(), picture.view()}, board, shown, 9, 5);

    const Point to = board.m_ptCell[9][5];
    const Point from = board.m_ptCell[11][4];
    int painted = 0;
    for (int y = -2; y < kHeight + 2; ++y)
        for (int x = -2; x < kWidth + 2; ++x) {
            if (canvas.at(x, y) == kUntouched)
                continue;
            ++painted;
            const int dx = x - to.x;
            const int dy = y - to.y;
            const CellRowSpan span = cellRowSpan(kU, dy);
            ASSERT_TRUE(dy >= -kU && dy < kU && dx >= span.first && dx <= span.last) << x << ", " << y;
            ASSERT_EQ(canvas.at(x, y), picture.shownAt(from.x + dx, from.y + dy)) << x << ", " << y;
        }
    EXPECT_EQ(painted, 2 * kU * kU);
}

// A cell whose source reaches past the picture's right and bottom edges, painted into a cell at
// the surface's right and bottom edges: pixels with no source, or no place on the surface, are
// left alone. Reading one column too far would pick up the next stored row's first pixel.
TEST(PaintCell, NeverReadsOrWritesPastAnEdge)
{
    const BoardGeometry board = smallBoard();
    const Point corner = board.m_ptCell[9][13]; // the bottom right border cell
    const TestPicture picture(corner.x + kU, corner.y + 2);
    GuardedSurface canvas(corner.x + kU + 1, corner.y + 1, 2 * kU);
    paintCell({canvas.surface(), picture.view()}, board, identityMap(), 9, 13);

    int painted = 0;
    for (int dy = -kU; dy < kU; ++dy) {
        const CellRowSpan span = cellRowSpan(kU, dy);
        for (int dx = span.first; dx <= span.last; ++dx) {
            const int x = corner.x + dx;
            const int y = corner.y + dy;
            const bool sourced = x < picture.width && y < picture.height;
            const bool placed = x < canvas.width && y < canvas.height;
            EXPECT_EQ(canvas.at(x, y), sourced && placed ? picture.shownAt(x, y) : kUntouched) << x << ", " << y;
            painted += sourced && placed;
        }
    }
    EXPECT_GT(painted, 0);
}

TEST(PaintMargins, CopiesTheFourBandsAroundButNotIntoTheBoard)
{
    const TestPicture picture(kWidth, kHeight);
    GuardedSurface canvas(kWidth, kHeight);
    paintMargins({canvas.surface(), picture.view()}, smallBoard());

    const auto inBand = [](int x, int y) {
        const bool top = y < kY0 && x >= kX0 && x < kWidth - kX0;
        const bool bottom = y >= kHeight - kY0 - 42 && y < kHeight - 42 && x >= kX0 && x < kWidth - kX0;
        const bool left = x < kX0;
        const bool right = x >= kWidth - kX0 - 1;
        return (top || bottom || left || right) && !inBoard(x, y);
    };
    for (int y = -2; y < kHeight + 2; ++y)
        for (int x = -2; x < kWidth + 2; ++x) {
            const bool expected = x >= 0 && x < kWidth && y >= 0 && y < kHeight && inBand(x, y);
            ASSERT_EQ(canvas.at(x, y), expected ? picture.shownAt(x, y) : kUntouched) << x << ", " << y;
        }
    // The bottom band lies right below the board in these proportions.
    EXPECT_EQ(canvas.at(30, kY0 + 12 * kU), picture.shownAt(30, kY0 + 12 * kU));
    EXPECT_EQ(canvas.at(30, kY0 + 12 * kU - 1), kUntouched);
}

// In a picture narrower and lower than the layout was made for, the right and bottom bands
// reach over the board; the cells there must keep what they show.
TEST(PaintMargins, BandsReachingOverTheBoardLeaveItToTheCells)
{
    const TestPicture picture(kWidth - 10, kHeight - 30);
    GuardedSurface canvas(kWidth, kHeight);
    paintMargins({canvas.surface(), picture.view()}, smallBoard());
    int bandPixels = 0;
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            if (inBoard(x, y)) {
                ASSERT_EQ(canvas.at(x, y), kUntouched) << x << ", " << y;
            }
            bandPixels += canvas.at(x, y) != kUntouched;
        }
    EXPECT_GT(bandPixels, 0);
}

TEST(PaintBoard, UnscrambledBoardShowsThePictureInPlace)
{
    const TestPicture picture(kWidth, kHeight);
    GuardedSurface board(kWidth, kHeight);
    paintBoard({board.surface(), picture.view()}, smallBoard(), identityMap());
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x)
            if (board.at(x, y) != kUntouched) {
                ASSERT_EQ(board.at(x, y), picture.shownAt(x, y)) << x << ", " << y;
            }
    for (int y = kY0; y < kY0 + 12 * kU; ++y)
        for (int x = 0; x < kWidth; ++x)
            ASSERT_NE(board.at(x, y), kUntouched) << "every row of the board is covered: " << x << ", " << y;
}

// On a screen of two device pixels to each game pixel, the board is the one-to-one board with
// every pixel a 2 x 2 block, and nothing is written outside the doubled surface.
TEST(ScaledSurface, EveryPixelBecomesABlockAndNothingSpills)
{
    const TestPicture picture(kWidth, kHeight);
    const BoardGeometry board = smallBoard();
    CellMap shown = identityMap();
    shown[9][5] = {11, 4};
    shown[6][8] = {6, 9};
    GuardedSurface single(kWidth, kHeight);
    GuardedSurface doubled(2 * kWidth, 2 * kHeight);
    paintBoard({single.surface(), picture.view()}, board, shown);
    PixelSurface scaled = doubled.surface();
    scaled.width = kWidth;
    scaled.height = kHeight;
    scaled.scaleNum = 2;
    paintBoard({scaled, picture.view()}, board, shown);
    for (int y = -2; y < 2 * kHeight + 2; ++y)
        for (int x = -2; x < 2 * kWidth + 2; ++x) {
            const bool inside = x >= 0 && x < 2 * kWidth && y >= 0 && y < 2 * kHeight;
            ASSERT_EQ(doubled.at(x, y), inside ? single.at(x / 2, y / 2) : kUntouched) << x << ", " << y;
        }
}

// At any ratio of device pixels to game pixels, whole or fractional, every device pixel shows the
// game pixel whose block holds it, the blocks tile the surface, and nothing is written beyond it.
TEST(ScaledSurface, FractionalRatiosTileTheSurfaceWithTheNearestBlocks)
{
    const TestPicture picture(kWidth, kHeight);
    const BoardGeometry board = smallBoard();
    CellMap shown = identityMap();
    shown[9][5] = {11, 4};
    GuardedSurface single(kWidth, kHeight);
    paintBoard({single.surface(), picture.view()}, board, shown);
    for (const auto& [num, den] : {std::pair{2, 1}, std::pair{3, 2}, std::pair{5, 4}, std::pair{7, 4}, std::pair{5, 2}}) {
        SCOPED_TRACE(::testing::Message() << num << "/" << den);
        const int deviceWidth = kWidth * num / den, deviceHeight = kHeight * num / den;
        GuardedSurface device(deviceWidth, deviceHeight);
        PixelSurface scaled = device.surface();
        scaled.width = kWidth;
        scaled.height = kHeight;
        scaled.scaleNum = num;
        scaled.scaleDen = den;
        paintBoard({scaled, picture.view()}, board, shown);
        // The game pixel of device column d: the last one whose block starts at or before d.
        const auto gameOf = [&](int d) {
            int v = 0;
            while (scaled.device(v + 1) <= d)
                ++v;
            return v;
        };
        for (int y = -2; y < deviceHeight + 2; ++y)
            for (int x = -2; x < deviceWidth + 2; ++x) {
                const bool inside = x >= 0 && x < deviceWidth && y >= 0 && y < deviceHeight;
                ASSERT_EQ(device.at(x, y), inside ? single.at(gameOf(x), gameOf(y)) : kUntouched) << x << ", " << y;
            }
    }
}

} // namespace
} // namespace tamri
