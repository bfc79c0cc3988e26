#include "picture/BitmapHeader.h"

#include "tests/support/BmpWriter.h"

#include <gtest/gtest.h>

#include <climits>
#include <optional>
#include <string>

namespace tamri::test {
namespace {

BitmapHeader headerOf(const std::vector<std::uint8_t>& file)
{
    return parseBitmapHeader(
        std::span<const std::uint8_t, kBitmapHeaderBytes>(file.data(), kBitmapHeaderBytes));
}

TEST(BitmapHeader, ReadsTheFourteenValuesLittleEndianAndSigned)
{
    BmpOptions o;
    o.bfType = 0x1234;
    o.bfSize = -5;
    o.bfOffBits = 0x01020304;
    o.biSize = 124;
    o.biWidth = -77;
    o.biHeight = INT_MIN;
    o.biPlanes = 3;
    o.biBitCount = 0xABCD;
    o.biCompression = 9;
    o.biSizeImage = INT_MAX;
    o.biClrUsed = -1;
    const BitmapHeader h = headerOf(writeBmp(patternImage(2, 2), o));
    EXPECT_EQ(h.bfType, 0x1234);
    EXPECT_EQ(h.bfSize, -5);
    EXPECT_EQ(h.bfReserved1, 0);
    EXPECT_EQ(h.bfReserved2, 0);
    EXPECT_EQ(h.bfOffBits, 0x01020304);
    EXPECT_EQ(h.biSize, 124);
    EXPECT_EQ(h.biWidth, -77);
    EXPECT_EQ(h.biHeight, INT_MIN);
    EXPECT_EQ(h.biPlanes, 3);
    EXPECT_EQ(h.biBitCount, 0xABCD);
    EXPECT_EQ(h.biCompression, 9);
    EXPECT_EQ(h.biSizeImage, INT_MAX);
    EXPECT_EQ(h.biXPelsPerMeter, 2835);
    EXPECT_EQ(h.biYPelsPerMeter, 2835);
    EXPECT_EQ(h.biClrUsed, -1);
    EXPECT_EQ(h.biClrImportant, 0);
}

TEST(BitmapHeader, ImageSizeIsBiSizeImageOrElseBfSizeLessBfOffBits)
{
    BitmapHeader h;
    h.biSizeImage = 1234;
    h.bfSize = 99999;
    h.bfOffBits = 54;
    EXPECT_EQ(imageSizeOf(h), 1234);
    h.biSizeImage = 0;
    EXPECT_EQ(imageSizeOf(h), 99999 - 54);
    h.bfSize = INT_MIN; // no overflow
    h.bfOffBits = INT_MAX;
    EXPECT_EQ(imageSizeOf(h), std::int64_t{INT_MIN} - INT_MAX);
}

struct RangeCase {
    const char* name;
    std::int32_t width;
    std::int32_t height;
    bool inRange;
};

class SizeRange : public ::testing::TestWithParam<RangeCase> {};

TEST_P(SizeRange, WidthIn50To4800AndHeightIn40To4000)
{
    BitmapHeader h;
    h.biWidth = GetParam().width;
    h.biHeight = GetParam().height;
    EXPECT_EQ(sizeInRange(h), GetParam().inRange);
}

INSTANTIATE_TEST_SUITE_P(Ends, SizeRange,
                         ::testing::Values(RangeCase{"width49", 49, 100, false},
                                           RangeCase{"width50", 50, 100, true},
                                           RangeCase{"width4800", 4800, 100, true},
                                           RangeCase{"width4801", 4801, 100, false},
                                           RangeCase{"height39", 100, 39, false},
                                           RangeCase{"height40", 100, 40, true},
                                           RangeCase{"height4000", 100, 4000, true},
                                           RangeCase{"height4001", 100, 4001, false},
                                           RangeCase{"topDownNegativeHeight", 100, -100, false},
                                           RangeCase{"widthZero", 0, 100, false},
                                           RangeCase{"widthMin", INT_MIN, 100, false}),
                         [](const auto& p) { return std::string(p.param.name); });

// The format is read from the header, and every other kind is refused.
struct FormatCase {
    const char* name;
    std::uint16_t bitCount;
    std::int32_t compression;
    std::int32_t biSize;
    std::int32_t clrUsed;
    std::int32_t bfOffBits;
    std::optional<PixelFormat> expected;
};

class FormatTable : public ::testing::TestWithParam<FormatCase> {};

TEST_P(FormatTable, ReadsTheFormatFromTheHeader)
{
    const FormatCase& c = GetParam();
    BitmapHeader h;
    h.biBitCount = c.bitCount;
    h.biCompression = c.compression;
    h.biSize = c.biSize;
    h.biClrUsed = c.clrUsed;
    h.bfOffBits = c.bfOffBits;
    const auto format = pixelFormatOf(h);
    ASSERT_EQ(format.has_value(), c.expected.has_value());
    if (format) {
        EXPECT_EQ(format->bitsPerPixel, c.expected->bitsPerPixel);
        EXPECT_EQ(format->paletteEntries, c.expected->paletteEntries);
        EXPECT_EQ(format->infoHeaderRest, c.expected->infoHeaderRest);
        EXPECT_EQ(format->gapBeforePixels, c.expected->gapBeforePixels);
    }
}

constexpr std::optional<PixelFormat> kRefused = std::nullopt;

INSTANTIATE_TEST_SUITE_P(
    Kinds, FormatTable,
    ::testing::Values(
        FormatCase{"classic24", 24, 0, 40, 0, 54, PixelFormat{24, 0, 0, 0}},
        FormatCase{"classic8", 8, 0, 40, 0, 1078, PixelFormat{8, 256, 0, 0}},
        FormatCase{"eightBitClrUsed256", 8, 0, 40, 256, 1078, PixelFormat{8, 256, 0, 0}},
        FormatCase{"v4header24", 24, 0, 108, 0, 122, PixelFormat{24, 0, 68, 0}},
        FormatCase{"v5header24", 24, 0, 124, 0, 138, PixelFormat{24, 0, 84, 0}},
        FormatCase{"sixteenColours8", 8, 0, 40, 16, 118, PixelFormat{8, 16, 0, 0}},
        FormatCase{"v5header8With2Colours", 8, 0, 124, 2, 146, PixelFormat{8, 2, 84, 0}},
        FormatCase{"gapBeforePixels", 24, 0, 40, 0, 64, PixelFormat{24, 0, 0, 10}},
        // A classic 1078 file with a smaller biClrUsed keeps all 256 entries (its old colours).
        FormatCase{"classic1078With16Used", 8, 0, 40, 16, 1078, PixelFormat{8, 256, 0, 0}},
        FormatCase{"roomForOneMoreEntry", 8, 0, 40, 2, 68, PixelFormat{8, 3, 0, 2}},
        FormatCase{"oneBit", 1, 0, 40, 2, 62, kRefused},
        FormatCase{"fourBit", 4, 0, 40, 16, 118, kRefused},
        FormatCase{"sixteenBit", 16, 0, 40, 0, 54, kRefused},
        FormatCase{"thirtyTwoBit", 32, 0, 40, 0, 54, kRefused},
        FormatCase{"rle8", 8, 1, 40, 0, 1078, kRefused},
        FormatCase{"rle4", 4, 2, 40, 0, 118, kRefused},
        FormatCase{"bitfields24", 24, 3, 40, 0, 66, kRefused},
        FormatCase{"negativeCompression", 24, -1, 40, 0, 54, kRefused},
        FormatCase{"coreHeader12", 24, 0, 12, 0, 26, kRefused},
        FormatCase{"biSize39", 24, 0, 39, 0, 53, kRefused},
        FormatCase{"offBitsIntoHeader", 24, 0, 40, 0, 53, kRefused},
        FormatCase{"offBitsIntoV5Header", 24, 0, 124, 0, 137, kRefused},
        FormatCase{"offBitsIntoPalette", 8, 0, 40, 0, 1077, kRefused},
        FormatCase{"offBitsNegative", 24, 0, 40, 0, -1, kRefused},
        FormatCase{"palette257", 8, 0, 40, 257, 1082, kRefused},
        FormatCase{"paletteNegative", 8, 0, 40, -1, 1078, kRefused},
        FormatCase{"hugeBiSize", 24, 0, INT_MAX, 0, INT_MAX, kRefused}),
    [](const auto& p) { return std::string(p.param.name); });

struct GeometryCase {
    const char* name;
    int bits;
    std::int32_t width;
    std::int32_t height;
    std::int32_t biSizeImage;
    std::int32_t bfSize;
    std::int32_t bfOffBits;
    RowGeometry expected;
};

class RowGeometryTable : public ::testing::TestWithParam<GeometryCase> {};

TEST_P(RowGeometryTable, StrideFromTheHeaderButNeverBelowTheRowBytes)
{
    const GeometryCase& c = GetParam();
    BitmapHeader h;
    h.biWidth = c.width;
    h.biHeight = c.height;
    h.biSizeImage = c.biSizeImage;
    h.bfSize = c.bfSize;
    h.bfOffBits = c.bfOffBits;
    const RowGeometry g = rowGeometryOf(h, c.bits);
    EXPECT_EQ(g.rowBytes, c.expected.rowBytes);
    EXPECT_EQ(g.stride, c.expected.stride);
    EXPECT_EQ(g.padding, c.expected.padding);
}

INSTANTIATE_TEST_SUITE_P(
    Strides, RowGeometryTable,
    ::testing::Values(
        // 50 pixels wide, biSizeImage 152 x height: stride 152, two bytes of padding.
        GeometryCase{"width50Stride152", 24, 50, 40, 152 * 40, 0, 54, {150, 152, 2}},
        // biSizeImage 0: (bfSize - bfOffBits) / height.
        GeometryCase{"sizeImageZero", 24, 50, 40, 0, 54 + 160 * 40, 54, {150, 160, 10}},
        GeometryCase{"eightBitNoPadding", 8, 64, 40, 64 * 40, 0, 1078, {64, 64, 0}},
        GeometryCase{"eightBitPadded", 8, 61, 40, 64 * 40, 0, 1078, {61, 64, 3}},
        // A stride below the row bytes (a lying header) is replaced by the real one.
        GeometryCase{"lyingSmallSizeImage", 24, 50, 40, 100 * 40, 0, 54, {150, 152, 2}},
        GeometryCase{"strideOneShort", 24, 50, 40, 149 * 40, 0, 54, {150, 152, 2}},
        GeometryCase{"negativeSizeImage", 24, 51, 40, -1000, 0, 54, {153, 156, 3}},
        GeometryCase{"bfSizeBelowOffBits", 8, 50, 40, 0, 10, 1078, {50, 52, 2}},
        GeometryCase{
            "hugeSizeImage", 24, 50, 40, INT_MAX, 0, 54, {150, INT_MAX / 40, INT_MAX / 40 - 150}}),
    [](const auto& p) { return std::string(p.param.name); });

// Which reader a file goes to: the document's own only for what it has always read.
TEST(BitmapHeader, OnlyClassicBitmapsAreForTheOwnReader)
{
    const BmpImage image = patternImage(60, 50);
    const auto classic = [](const std::vector<std::uint8_t>& file) { return isClassicBitmap(file); };
    BmpOptions o;
    EXPECT_TRUE(classic(writeBmp(image)));
    EXPECT_TRUE(classic(writeBmp(patternImage(60, 50, 1, true), eightBitOptions())));
    o.infoHeaderBytes = 124;
    EXPECT_TRUE(classic(writeBmp(image, o))) << "today's longer info header";
    o = {};
    o.biWidth = 4801;
    EXPECT_TRUE(classic(writeBmp(image, o))) << "out of range, as it always was";

    o = {};
    o.bitsPerPixel = 32;
    EXPECT_FALSE(classic(writeBmp(image, o)));
    o = {};
    o.biCompression = 1;
    EXPECT_FALSE(classic(writeBmp(image, o))) << "RLE";
    o = {};
    o.biHeight = -50;
    EXPECT_FALSE(classic(writeBmp(image, o))) << "top-down";
    o = {};
    o.bfType = 0x4E50;
    EXPECT_FALSE(classic(writeBmp(image, o))) << "no BM signature";
    const std::vector<std::uint8_t> png{0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
    EXPECT_FALSE(classic(png));
    const auto whole = writeBmp(image);
    EXPECT_FALSE(classic(std::vector<std::uint8_t>(whole.begin(), whole.begin() + 53))) << "cut in the header";
}

} // namespace
} // namespace tamri::test
