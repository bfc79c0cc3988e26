// The faults of the first reader that the document fixes: fit maps too small for wide pictures,
// a screen image too small for the largest screens, a failed read that left a half-overwritten
// picture, the format guessed from bfOffBits, and a lying stride. Each test runs the first
// reader's rules (LegacyReader) on the same input to show that the fault is real, then shows
// that the document does not have it.
#include "picture/CTAMRIDoc.h"

#include "tests/picture/PictureTestUtil.h"
#include "tests/picture/AllocationCounter.h"
#include "tests/picture/LegacyReader.h"
#include "tests/support/BmpWriter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <random>
#include <string>

namespace tamri::test {
namespace {

// What the document must show for `image` on a SW x SH screen: the fit of its colours, computed
// by the first reader's rules from a classic 40-byte-header 24-bit file of the same colours.
std::vector<Colour> fittedColours(const BmpImage& image, std::span<const Colour> palette,
                                  bool indexed, std::int32_t sw, std::int32_t sh)
{
    BmpImage truecolour{image.width, image.height, {}};
    for (std::int32_t r = 0; r < image.height; ++r)
        for (std::int32_t c = 0; c < image.width; ++c)
            truecolour.pixels.push_back(colourOf(image, palette, r, c, indexed));
    std::vector<Colour> pixels;
    const LegacyResult ref = legacyRead(writeBmp(truecolour), sw, sh, pixels);
    EXPECT_TRUE(ref.newPicture);
    pixels.resize(std::size_t(sw) * std::size_t(sh));
    return pixels;
}

// `file` holds the 24-bit `image` in a layout that the first reader gets wrong (`fault`): it
// shows other pixels or runs out. On a screen of the picture's size the document shows `image`.
void expectReadAsIs(const std::vector<std::uint8_t>& file, const BmpImage& image, const char* fault)
{
    std::vector<Colour> legacy;
    const LegacyResult ref = legacyRead(file, image.width, image.height, legacy);
    EXPECT_TRUE(ref.endOfFile || legacy != image.pixels) << fault;

    CTAMRIDoc doc;
    setScreen(doc, image.width, image.height);
    ASSERT_EQ(readBytes(doc, file), ReadOutcome::Completed);
    EXPECT_EQ(doc.pixels(), image.pixels);
}

// ---- The fit maps hold every row and column of any accepted picture ----

TEST(FitMapsForWidePictures, A1920WidePictureOnA1280WideScreenUsesEveryColumnEntry)
{
    const BmpImage image = patternImage(1920, 1000, 31);
    const auto file = writeBmp(image);
    std::vector<Colour> legacy;
    const LegacyResult ref = legacyRead(file, 1280, 800, legacy);
    EXPECT_TRUE(ref.beyondFixedMaps) << "the first reader's 1900-entry maps would be overrun";

    CTAMRIDoc doc;
    setScreen(doc, 1280, 800);
    ASSERT_EQ(readBytes(doc, file), ReadOutcome::Completed);
    ASSERT_EQ(doc.fitMaps().m_arrColKeep.size(), 1920u);
    EXPECT_EQ(std::count(doc.fitMaps().m_arrColKeep.begin(), doc.fitMaps().m_arrColKeep.end(), 1), 1280);
    EXPECT_EQ(doc.pixels(), fittedColours(image, {}, false, 1280, 800));
    // Independently of the model: screen row 0 holds picture row 0 (never dropped) without
    // the dropped columns.
    std::size_t x = 0;
    for (std::int32_t c = 0; c < 1920; ++c) {
        if (doc.fitMaps().m_arrColKeep[std::size_t(c)] == 1) {
            ASSERT_EQ(doc.pixels()[x++], image.pixels[std::size_t(c)]) << "column " << c;
        }
    }
    EXPECT_EQ(x, 1280u);
}

TEST(FitMapsForWidePictures, A4800WidePictureIsFittedWithMapsOf4800Entries)
{
    const BmpImage image = patternImage(4800, 40, 32);
    CTAMRIDoc doc;
    setScreen(doc, 3700, 40);
    ASSERT_EQ(readBytes(doc, writeBmp(image)), ReadOutcome::Completed);
    EXPECT_EQ(doc.fitMaps().m_arrColKeep.size(), 4800u);
    EXPECT_EQ(doc.pixels(), fittedColours(image, {}, false, 3700, 40));
}

// ---- The screen image is sized from the screen ----

TEST(ScreenImageFromScreenSize, The1899x1559ScreenHoldsMoreThanTheFixedCapacity)
{
    const BmpImage image = patternImage(2400, 1900, 33, true);
    BmpOptions o = eightBitOptions();
    const auto file = writeBmp(image, o);
    std::vector<Colour> legacy;
    EXPECT_TRUE(legacyRead(file, 1899, 1559, legacy).beyondFixedImage)
        << "the first reader's 2,220,000-value image would be overrun";

    CTAMRIDoc doc;
    setScreen(doc, 1899, 1559);
    ASSERT_EQ(readBytes(doc, file), ReadOutcome::Completed);
    EXPECT_EQ(doc.pixelCount(), 1899 * 1559);
    ASSERT_EQ(doc.pixels().size(), std::size_t(1899) * 1559);
    EXPECT_EQ(doc.pixels(), fittedColours(image, o.palette, true, 1899, 1559));
}

TEST(ScreenImageFromScreenSize, TheImageIsReallocatedOnlyWhenTheScreenSizeChanges)
{
    CTAMRIDoc doc;
    setScreen(doc, 64, 48);
    const Colour* buffers[4] = {};
    for (int i = 0; i < 4; ++i) {
        const auto file = writeBmp(patternImage(64, 48, std::uint32_t(i)));
        MemoryByteSource source(file);
        allocation::reset();
        ASSERT_EQ(doc.Serialize(source), ReadOutcome::Completed);
        if (i >= 2) {
            EXPECT_EQ(allocation::peakSinceReset(), 0u) << "load " << i << " allocated";
        }
        buffers[i] = doc.pixels().data();
    }
    // The two buffers take turns; the third and fourth loads allocate nothing at all.
    EXPECT_EQ(buffers[2], buffers[0]);
    EXPECT_EQ(buffers[3], buffers[1]);

    setScreen(doc, 80, 60);
    ASSERT_EQ(readBytes(doc, writeBmp(patternImage(64, 48))), ReadOutcome::Completed);
    EXPECT_EQ(doc.pixels().size(), 80u * 60u);
    EXPECT_EQ(doc.pixelCount(), 80 * 60);
}

// ---- A read that fails leaves the previous picture exactly as it was ----

struct FailingRead {
    const char* name;
    std::vector<std::uint8_t> file;
};

class FailedRead : public ::testing::TestWithParam<int> {};

std::vector<FailingRead> failingReads()
{
    BmpLayout layout;
    BmpOptions cut;
    writeBmp(patternImage(70, 50, 41), {}, &layout);
    cut.truncateTo = layout.pixelOffset + layout.stride * 30 + 17; // in the middle of row 30
    BmpOptions thirtyTwo;
    thirtyTwo.bitsPerPixel = 32;
    return {{"truncatedMidPicture", writeBmp(patternImage(70, 50, 41), cut)},
            {"thirtyTwoBit", writeBmp(patternImage(70, 50, 42), thirtyTwo)}};
}

TEST_P(FailedRead, AFailedReadLeavesThePictureAndItsSize)
{
    const FailingRead failing = failingReads()[std::size_t(GetParam())];
    SCOPED_TRACE(failing.name);
    const auto first = writeBmp(patternImage(64, 48, 40));

    // The first reader: the truncated read has overwritten part of the picture.
    if (GetParam() == 0) {
        std::vector<Colour> legacy;
        legacyRead(first, 70, 50, legacy);
        const auto before = legacy;
        EXPECT_TRUE(legacyRead(failing.file, 70, 50, legacy).endOfFile);
        EXPECT_NE(legacy, before) << "the first reader leaves a half-overwritten picture";
    }

    CTAMRIDoc doc;
    setScreen(doc, 64, 48);
    ASSERT_EQ(readBytes(doc, first), ReadOutcome::Completed);
    const auto pixels = doc.pixels();
    setScreen(doc, 70, 50); // a different screen size makes it harder: the image must not change
    const ReadOutcome outcome = readBytes(doc, failing.file);
    EXPECT_TRUE(isUnexpectedFileFormat(outcome));
    EXPECT_EQ(doc.pixels(), pixels);
    EXPECT_EQ(doc.width(), 64);
    EXPECT_EQ(doc.height(), 48);
    EXPECT_EQ(doc.pixelCount(), 64 * 48);
    EXPECT_FALSE(doc.newPicture());

    // The next good read at the new size publishes normally.
    ASSERT_EQ(readBytes(doc, writeBmp(patternImage(70, 50, 43))), ReadOutcome::Completed);
    EXPECT_EQ(doc.pixelCount(), 70 * 50);
}

INSTANTIATE_TEST_SUITE_P(TruncatedAndRefused, FailedRead, ::testing::Values(0, 1),
                         [](const auto& p) { return failingReads()[std::size_t(p.param)].name; });

// ---- The format comes from the header ----

TEST(FormatFromHeader, TwentyFourBitWithALongerInfoHeaderIsReadAsTwentyFourBit)
{
    const BmpImage image = patternImage(64, 48, 51);
    for (const std::int32_t infoHeader : {108, 124}) {
        SCOPED_TRACE(infoHeader);
        BmpOptions o;
        o.infoHeaderBytes = infoHeader;
        const auto file = writeBmp(image, o);
        ASSERT_EQ(file[10], 14 + infoHeader); // bfOffBits 122 or 138

        expectReadAsIs(file, image, "the first reader reads it as 8-bit");
    }
}

TEST(FormatFromHeader, EightBitWithFewerThan256PaletteEntriesReadsItsPalette)
{
    for (const int entries : {2, 16, 100, 255}) {
        SCOPED_TRACE(entries);
        BmpImage image = patternImage(64, 48, 52, true);
        for (auto& index : image.pixels)
            index %= std::uint32_t(entries);
        const BmpOptions o = eightBitOptions(entries);
        const auto file = writeBmp(image, o);

        std::vector<Colour> legacy;
        EXPECT_TRUE(legacyRead(file, 64, 48, legacy).endOfFile)
            << "the first reader reads 1024 palette bytes and runs out";

        CTAMRIDoc doc;
        setScreen(doc, 64, 48);
        ASSERT_EQ(readBytes(doc, file), ReadOutcome::Completed);
        for (std::size_t i = 0; i < image.pixels.size(); ++i)
            ASSERT_EQ(doc.pixels()[i], o.palette[image.pixels[i]]) << i;
    }
}

TEST(FormatFromHeader, TheV5HeaderEightBitFileOfTodaysEditorsIsRead)
{
    BmpImage image = patternImage(64, 48, 53, true);
    BmpOptions o = eightBitOptions();
    o.infoHeaderBytes = 124;
    o.gapBeforePixels = 6; // some writers align the pixel data
    CTAMRIDoc doc;
    setScreen(doc, 64, 48);
    ASSERT_EQ(readBytes(doc, writeBmp(image, o)), ReadOutcome::Completed);
    for (std::size_t i = 0; i < image.pixels.size(); ++i)
        ASSERT_EQ(doc.pixels()[i], o.palette[image.pixels[i]]) << i;
}

TEST(FormatFromHeader, AThirtyTwoBitFileIsRefusedNotScrambled)
{
    BmpOptions o;
    o.bitsPerPixel = 32;
    const auto file = writeBmp(patternImage(64, 48, 54), o);
    std::vector<Colour> legacy;
    const LegacyResult ref = legacyRead(file, 64, 48, legacy);
    EXPECT_TRUE(ref.newPicture && !ref.endOfFile)
        << "the first reader shows it scrambled, no error";

    CTAMRIDoc doc;
    setScreen(doc, 64, 48);
    std::uint64_t position = 0;
    EXPECT_EQ(readBytes(doc, file, &position), ReadOutcome::RefusedFormat);
    EXPECT_EQ(position, 54u) << "refused before any palette or pixel byte";
    EXPECT_FALSE(doc.newPicture());
    EXPECT_EQ(doc.loadStatus(), LoadStatus::Accepted);
}

struct RefusedCase {
    const char* name;
    BmpOptions options;
};

class FormatRefused : public ::testing::TestWithParam<RefusedCase> {};

TEST_P(FormatRefused, IsRefusedBeforeAnyPixelIsRead)
{
    const auto file = writeBmp(patternImage(64, 48, 55, true), GetParam().options);
    CTAMRIDoc doc;
    setScreen(doc, 64, 48);
    std::uint64_t position = 0;
    const ReadOutcome outcome = readBytes(doc, file, &position);
    EXPECT_EQ(outcome, ReadOutcome::RefusedFormat);
    EXPECT_TRUE(isUnexpectedFileFormat(outcome));
    EXPECT_EQ(position, 54u);
    EXPECT_EQ(doc.pixelCount(), 0);
}

BmpOptions eightBit(std::function<void(BmpOptions&)> change = {})
{
    BmpOptions o = eightBitOptions();
    if (change)
        change(o);
    return o;
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, FormatRefused,
    ::testing::Values(
        RefusedCase{"oneBit", eightBit([](BmpOptions& o) { o.biBitCount = 1; })},
        RefusedCase{"fourBit", eightBit([](BmpOptions& o) { o.biBitCount = 4; })},
        RefusedCase{"sixteenBit", eightBit([](BmpOptions& o) { o.biBitCount = 16; })},
        RefusedCase{"rle8", eightBit([](BmpOptions& o) { o.biCompression = 1; })},
        RefusedCase{"rle4", eightBit([](BmpOptions& o) { o.biCompression = 2; })},
        RefusedCase{"bitfields", eightBit([](BmpOptions& o) { o.biCompression = 3; })},
        RefusedCase{"biSizeBelow40", eightBit([](BmpOptions& o) { o.biSize = 12; })},
        RefusedCase{"offBitsIntoHeader", eightBit([](BmpOptions& o) { o.bfOffBits = 40; })},
        RefusedCase{"offBitsIntoPalette", eightBit([](BmpOptions& o) { o.bfOffBits = 1000; })},
        RefusedCase{"paletteOver256", eightBit([](BmpOptions& o) { o.biClrUsed = 300; })}),
    [](const auto& p) { return std::string(p.param.name); });

// Every file that the first reader read correctly (40-byte header, bfOffBits 54 or 1078) is read
// to the same pixels as before: seeded random sizes, screens, strides and both formats.
TEST(FormatFromHeader, ClassicFilesReadToTheSamePixelsAsBefore)
{
    std::mt19937 random(7);
    for (int checked = 1; checked <= 60; ++checked) {
        const auto [w, h, sw, sh] = randomAcceptedSize(random, 300);
        const bool indexed = random() % 2 == 0;
        BmpOptions o = indexed ? eightBitOptions(256, std::uint32_t(checked)) : BmpOptions{};
        const std::int64_t rowBytes = indexed ? w : 3 * w;
        o.stride = ((rowBytes + 3) & ~3) + 4 * std::int64_t(random() % 3);
        if (random() % 3 == 0)
            o.biSizeImage = 0;
        const auto file = writeBmp(patternImage(w, h, std::uint32_t(checked), indexed), o);
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h) + " on " + std::to_string(sw) +
                     "x" + std::to_string(sh) + (indexed ? " 8-bit" : " 24-bit"));
        std::vector<Colour> legacy;
        const LegacyResult ref = legacyRead(file, sw, sh, legacy);
        ASSERT_TRUE(ref.newPicture);
        CTAMRIDoc doc;
        setScreen(doc, sw, sh);
        std::uint64_t position = 0;
        ASSERT_EQ(readBytes(doc, file, &position), ReadOutcome::Completed);
        legacy.resize(std::size_t(sw) * std::size_t(sh));
        ASSERT_EQ(doc.pixels(), legacy);
        ASSERT_EQ(position, ref.bytesRead);
    }
}

// ---- A lying stride never makes the padding negative ----

TEST(LyingStride, AStrideBelowTheRowBytesIsReplacedByTheRealOne)
{
    const BmpImage image = patternImage(50, 40, 61);
    BmpOptions o;             // rows of 150 bytes written with their real stride, 152
    o.biSizeImage = 100 * 40; // the header says 100 bytes a row
    const auto file = writeBmp(image, o);

    expectReadAsIs(file, image, "the first reader reads the rows back to back, shifting them");
}

} // namespace
} // namespace tamri::test
