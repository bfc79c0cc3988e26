// The picture fingerprint on pictures small enough to work out by hand: the bits it gives are
// part of the game code's format, so they are pinned here, and the ways a reading of the picture
// could go wrong (rows upside down, red taken for blue, a pixel on a cell boundary given wholly to
// one cell) each change a bit.
#include "picture/Fingerprint.h"
#include "puzzle/Colour.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace tamri {
namespace {

// A picture as the game keeps it: rows stored bottom row first.
struct Picture {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;

    std::uint64_t fingerprint() const { return pictureFingerprint(pixels.data(), width, height); }
};

// Drawn by screen position, y = 0 at the top.
Picture drawn(int width, int height, const std::function<Colour(int x, int y)>& colourAt)
{
    Picture picture{width, height, {}};
    for (int r = 0; r < height; ++r)
        for (int x = 0; x < width; ++x)
            picture.pixels.push_back(colourAt(x, height - 1 - r));
    return picture;
}

Colour grey(int level) { return rgb(level, level, level); }

// Every pixel repeated `across` times along its row and `down` times down its column.
Picture blownUp(const Picture& picture, int across, int down)
{
    return drawn(picture.width * across, picture.height * down, [&](int x, int y) {
        return picture.pixels[static_cast<std::size_t>((picture.height - 1 - y / down) * picture.width + x / across)];
    });
}

// Bits 63 - 8 j down to 56 - 8 j: each column's comparison of grid row j with the row below.
constexpr std::uint64_t rowOfBits(int j) { return std::uint64_t{0xff} << (56 - 8 * j); }

TEST(PictureFingerprint, PinnedVectors)
{
    // Light over mid-grey over dark, a pixel row for every three rows of the grid: the only
    // differences are between grid rows 2 and 3 and between 5 and 6.
    const Picture threeBands = drawn(2, 3, [](int, int y) { return grey(200 - 80 * y); });
    EXPECT_EQ(threeBands.fingerprint(), rowOfBits(2) | rowOfBits(5));

    // A picture with something in every cell, in sizes the grid does not divide, worked out apart
    // from this code with exact fractions. Any change to how cells are weighed, grey is made or
    // bits are ordered changes these, and with them every game code already shared.
    const auto pattern = [](int x, int y) {
        return rgb((x * 37 + y * 11) % 256, (x * x + 3 * y * y) % 251, ((x ^ y) * 5) % 256);
    };
    EXPECT_EQ(drawn(45, 31, pattern).fingerprint(), 0x3a79a5cf1ba476a9u);
    EXPECT_EQ(drawn(640, 481, pattern).fingerprint(), 0x496d26dbda692436u);
}

TEST(PictureFingerprint, ReadsRowsBottomFirstAndRedInTheLowByte)
{
    // Red is brighter than blue to the eye (299 against 114), so red over blue sets the bits of
    // their boundary, and blue over red none. Rows read top first, or red and blue swapped, would
    // turn one into the other.
    const Colour red = rgb(255, 0, 0), blue = rgb(0, 0, 255);
    const Picture redOverBlue = drawn(8, 9, [&](int, int y) { return y < 4 ? red : blue; });
    const Picture blueOverRed = drawn(8, 9, [&](int, int y) { return y < 4 ? blue : red; });
    EXPECT_EQ(redOverBlue.fingerprint(), rowOfBits(3));
    EXPECT_EQ(blueOverRed.fingerprint(), 0u);

    // The top byte is not colour: a surface's alpha there changes nothing.
    Picture opaque = redOverBlue;
    for (std::uint32_t& pixel : opaque.pixels)
        pixel |= 0xff000000u;
    EXPECT_EQ(opaque.fingerprint(), redOverBlue.fingerprint());
}

TEST(PictureFingerprint, CellsWeighPixelsByTheirExactArea)
{
    // Repeating every pixel changes no cell's average when boundary pixels are shared by area, for
    // sizes the grid divides or not; a pixel given wholly to one cell would move some averages.
    const Picture source = drawn(13, 7, [](int x, int y) { return rgb((x * 53 + y * 101) % 256, (x * x * 7 + y * 29) % 256, 0); });
    ASSERT_NE(source.fingerprint(), 0u);
    for (const auto& [across, down] : {std::pair{2, 3}, {3, 2}, {5, 1}, {1, 4}, {8, 9}})
        EXPECT_EQ(blownUp(source, across, down).fingerprint(), source.fingerprint()) << across << " x " << down;
}

TEST(PictureFingerprint, DifferencesOfAQuarterLevelOrLessSetNoBit)
{
    // One grid row is eight pixel rows here; `lighter` of the top eight are a level lighter, which
    // lifts the top cells' average by lighter / 8 of a level. A JPEG moves a flat area by less than
    // a quarter, which must not flip its bits.
    const struct {
        int lighter;
        std::uint64_t expected;
    } cases[] = {{0, 0}, {1, 0}, {2, 0}, {3, rowOfBits(0)}, {8, rowOfBits(0)}};
    for (const auto& c : cases) {
        const Picture picture = drawn(8, 72, [&](int, int y) { return grey(y < c.lighter ? 101 : 100); });
        EXPECT_EQ(picture.fingerprint(), c.expected) << c.lighter << " lighter rows";
    }
}

TEST(PictureFingerprint, PicturesOfAnySize)
{
    const auto gradientDown = [](int, int y) { return grey(255 - y * 255 / 3999); };
    const auto gradientAcross = [](int x, int) { return grey(x * 255 / 3999); };
    const struct {
        std::string name;
        Picture picture;
        std::uint64_t expected;
    } cases[] = {
        {"one pixel", drawn(1, 1, [](int, int) { return rgb(200, 10, 10); }), 0},
        {"one colour", drawn(640, 480, [](int, int) { return rgb(30, 140, 220); }), 0},
        // Every cell is the same single row: nothing is brighter than what lies below it.
        {"one row", drawn(4000, 1, gradientAcross), 0},
        {"one column, light at the top", drawn(1, 4000, gradientDown), ~std::uint64_t{0}},
        {"one column, dark at the top", drawn(1, 4000, [&](int x, int y) { return gradientDown(x, 3999 - y); }), 0},
        {"wide, light at the top", drawn(4000, 3, [](int, int y) { return grey(200 - 80 * y); }),
         rowOfBits(2) | rowOfBits(5)},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.picture.fingerprint(), c.expected) << c.name;

    // No pixels: the fingerprint of a flat picture, whatever the pointer.
    const std::uint32_t pixel = 0x123456;
    EXPECT_EQ(pictureFingerprint(nullptr, 4, 4), 0u);
    EXPECT_EQ(pictureFingerprint(&pixel, 0, 1), 0u);
    EXPECT_EQ(pictureFingerprint(&pixel, 1, 0), 0u);
    EXPECT_EQ(pictureFingerprint(&pixel, -1, 1), 0u);
}

TEST(PictureFingerprint, SameWithinTheToleranceOnly)
{
    const std::uint64_t a = 0x0123456789abcdefULL;
    const std::uint64_t withinTolerance = (std::uint64_t{1} << kFingerprintTolerance) - 1;
    const struct {
        std::uint64_t flipped;
        bool same;
    } cases[] = {
        {0, true},
        {1, true},
        {withinTolerance, true},
        {withinTolerance << 40, true},
        {withinTolerance << 1 | 1, false},
        {~std::uint64_t{0}, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(sameFingerprint(a, a ^ c.flipped), c.same) << std::popcount(c.flipped) << " bits";
        EXPECT_EQ(sameFingerprint(a ^ c.flipped, a), c.same) << std::popcount(c.flipped) << " bits";
    }
}

} // namespace
} // namespace tamri
