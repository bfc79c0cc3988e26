// Stages 3 and 4 of the fit: placement and interpolation, as the rule states them one pixel at a
// time (the model), and as the reader runs them a row at a time.
#include "picture/Fit.h"

#include "tests/picture/FitModel.h"
#include "tests/picture/PictureTestUtil.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace tamri {
namespace {

using test::FitModel;
using test::interpolate;
using test::kPlaceholder;

// A distinct colour for every picture pixel, never equal to the placeholder.
Colour pixelColour(std::int32_t r, std::int32_t c)
{
    return rgb(c & 0xff, r & 0xff, 0x80 | ((r >> 8) << 4) | (c >> 8 & 0x0f));
}

struct Placed {
    std::vector<Colour> image;
    std::size_t written = 0;
    std::int64_t placeholders = 0;
};

// The rule as stated: every pixel placed, placeholders where rows and columns are inserted.
Placed placeByPixel(const FitMaps& maps, const FitSize& size)
{
    Placed p{std::vector<Colour>(std::size_t(size.screenWidth) * std::size_t(size.screenHeight)), 0, 0};
    FitModel model(maps, size, p.image);
    for (std::int32_t r = 0; r < size.height; ++r)
        for (std::int32_t c = 0; c < size.width; ++c)
            model.place(r, c, pixelColour(r, c));
    p.written = model.written();
    p.placeholders = model.placeholders();
    return p;
}

// The rule as stated, then the interpolation: the screen image the fit must leave.
std::vector<Colour> fittedByPixel(const FitMaps& maps, const FitSize& size)
{
    Placed placed = placeByPixel(maps, size);
    interpolate(maps, size.screenWidth, size.screenHeight, placed.image);
    return placed.image;
}

// The reader's form: a row at a time through the index maps, interpolated as it goes.
std::vector<Colour> fittedByRow(const FitMaps& maps, const FitSize& size)
{
    std::vector<Colour> image(std::size_t(size.screenWidth) * std::size_t(size.screenHeight));
    FitPlacement placement;
    EXPECT_TRUE(placement.start(maps, size, image));
    for (std::int32_t r = 0; r < size.height; ++r) {
        const auto target = placement.beginRow(r);
        if (target.empty())
            continue;
        for (std::size_t x = 0; x < target.size(); ++x)
            target[x] = pixelColour(r, placement.columnSources()[x]);
        placement.finishRow();
    }
    return image;
}

TEST(FitPlacement, Rows12To15FillTheDocumentedScreenRows)
{
    const FitSize size{3, 12, 3, 15};
    FitMaps maps;
    ASSERT_TRUE(buildFitMaps(size, maps));
    for (const Placed& placed : {placeByPixel(maps, size)}) {
        ASSERT_EQ(placed.written, 45u);
        EXPECT_EQ(placed.placeholders, 9);
        // Screen row -> picture row, -1 for an inserted row.
        const int expected[15] = {0, 1, 2, -1, 3, 4, 5, -1, 6, 7, 8, -1, 9, 10, 11};
        for (int y = 0; y < 15; ++y)
            for (int x = 0; x < 3; ++x)
                EXPECT_EQ(placed.image[std::size_t(y * 3 + x)],
                          expected[y] < 0 ? kPlaceholder : pixelColour(expected[y], x))
                    << "screen row " << y;
    }
    Placed placed = placeByPixel(maps, size);
    interpolate(maps, 3, 15, placed.image);
    for (int x = 0; x < 3; ++x)
        EXPECT_EQ(placed.image[std::size_t(3 * 3 + x)],
                  averageColour(pixelColour(2, x), pixelColour(3, x)));
}

TEST(FitPlacement, Columns20To16DropColumns1And6And10And14)
{
    const FitSize size{20, 2, 16, 2};
    FitMaps maps;
    ASSERT_TRUE(buildFitMaps(size, maps));
    const std::vector<std::int32_t> kept = {0, 2, 3, 4, 5, 7, 8, 9, 11, 12, 13, 15, 16, 17, 18, 19};
    const Placed placed = placeByPixel(maps, size);
    ASSERT_EQ(placed.written, 32u);
    EXPECT_EQ(placed.placeholders, 0);
    for (const std::vector<Colour>& image : {placed.image, fittedByRow(maps, size)})
        for (std::int32_t r = 0; r < 2; ++r)
            for (std::size_t x = 0; x < 16; ++x)
                EXPECT_EQ(image[std::size_t(r) * 16 + x], pixelColour(r, kept[x]));
}

TEST(FitPlacement, EqualSizesKeepEveryPixelAndWriteNoPlaceholder)
{
    const FitSize size{7, 5, 7, 5};
    FitMaps maps;
    ASSERT_TRUE(buildFitMaps(size, maps));
    const std::vector<Colour> image = fittedByRow(maps, size);
    EXPECT_EQ(placeByPixel(maps, size).placeholders, 0);
    for (std::int32_t r = 0; r < 5; ++r)
        for (std::int32_t c = 0; c < 7; ++c)
            EXPECT_EQ(image[std::size_t(r * 7 + c)], pixelColour(r, c));
}

// The reader's row form gives exactly the rule stated one pixel at a time and then interpolated,
// for shrinking and growing sides in every combination.
TEST(FitPlacement, RowFormEqualsThePerPixelRule)
{
    std::mt19937 random(99);
    for (int checked = 0; checked < 300; ++checked) {
        const FitSize size = test::randomAcceptedSize(random, 400);
        const auto [w, h, sw, sh] = size;
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h) + " -> " + std::to_string(sw) +
                     "x" + std::to_string(sh));
        FitMaps maps;
        ASSERT_TRUE(buildFitMaps(size, maps));
        ASSERT_EQ(placeByPixel(maps, size).written, std::size_t(sw) * std::size_t(sh));
        ASSERT_EQ(fittedByRow(maps, size), fittedByPixel(maps, size));
    }
}

TEST(Interpolation, AveragesEachChannelDownAndClearsTheTopByte)
{
    EXPECT_EQ(averageColour(0x00000000u, 0x00ffffffu), 0x007f7f7fu);
    EXPECT_EQ(averageColour(0xff010203u, 0x00030507u), 0x00020305u);
    EXPECT_EQ(averageColour(0x00fefefeu, 0x00ffffffu), 0x00fefefeu);
    EXPECT_EQ(averageColour(0x00010001u, 0x00000100u), 0x00000000u);
    EXPECT_EQ(averageColour(0xabcdefu, 0xabcdefu), 0xabcdefu);
}

// After the fit every placeholder position holds the average of its neighbours: inserted
// columns from left and right, then inserted rows from the column-interpolated rows above and
// below (so a pixel on both takes the average of interpolated pixels).
TEST(Interpolation, ReplacesEveryPlaceholderColumnsFirst)
{
    for (const FitSize size : {FitSize{960, 900, 1280, 800}, FitSize{100, 80, 128, 100},
                               FitSize{12, 12, 15, 15}, FitSize{60, 45, 79, 60}}) {
        FitMaps maps;
        ASSERT_TRUE(buildFitMaps(size, maps));
        Placed placed = placeByPixel(maps, size);
        ASSERT_GT(placed.placeholders, 0);
        interpolate(maps, size.screenWidth, size.screenHeight, placed.image);
        const std::size_t sw = std::size_t(size.screenWidth);
        const auto at = [&](std::size_t y, std::size_t x) { return placed.image[y * sw + x]; };
        std::int64_t checkedPositions = 0;
        for (std::size_t y = 0; y < std::size_t(size.screenHeight); ++y) {
            const bool rowInserted = maps.m_arrRowInsert[y] == 0;
            for (std::size_t x = 0; x < sw; ++x) {
                if (rowInserted) {
                    ASSERT_EQ(at(y, x), averageColour(at(y - 1, x), at(y + 1, x)));
                    ++checkedPositions;
                } else if (maps.m_arrColInsert[x] == 0) {
                    ASSERT_EQ(at(y, x), averageColour(at(y, x - 1), at(y, x + 1)));
                    ++checkedPositions;
                }
            }
        }
        EXPECT_EQ(checkedPositions, placed.placeholders);
    }
}

TEST(Interpolation, ThePixelOnAnInsertedRowAndColumnAveragesInterpolatedPixels)
{
    const FitSize size{12, 12, 15, 15}; // inserted rows and columns 3, 7, 11
    FitMaps maps;
    ASSERT_TRUE(buildFitMaps(size, maps));
    Placed placed = placeByPixel(maps, size);
    interpolate(maps, 15, 15, placed.image);
    const auto original = [](std::int32_t r, std::int32_t c) { return pixelColour(r, c); };
    // Screen (3, 3): above is screen row 2 = picture row 2, below is screen row 4 = picture row 3;
    // each is column-interpolated from picture columns 2 and 3.
    const Colour above = averageColour(original(2, 2), original(2, 3));
    const Colour below = averageColour(original(3, 2), original(3, 3));
    EXPECT_EQ(placed.image[3 * 15 + 3], averageColour(above, below));
}

TEST(Interpolation, MapsWithAnInsertAtTheEdgeReadNothingOutsideTheImage)
{
    FitMaps maps;
    maps.m_arrColInsert = {0, 1, 1, 0};
    maps.m_arrRowInsert = {0, 1, 0};
    std::vector<Colour> image(12, 0x123456);
    interpolate(maps, 4, 3, image); // edges are left alone
    EXPECT_EQ(image, std::vector<Colour>(12, 0x123456));
}

} // namespace
} // namespace tamri
