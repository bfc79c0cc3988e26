// The picture document: members, statuses, the pending-picture guard, the header rules, the row
// geometry, the padding rule and the publish step, on the documented examples.
#include "picture/CTAMRIDoc.h"

#include "tests/picture/PictureTestUtil.h"
#include "tests/picture/LegacyReader.h"
#include "tests/support/BmpWriter.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>

namespace tamri::test {
namespace {

// The image the reader must produce for an ordinary file, from the first reader's rules (the
// per-pixel placement and the whole-image interpolation).
std::vector<Colour> expectedImage(const std::vector<std::uint8_t>& file, std::int32_t sw,
                                  std::int32_t sh)
{
    std::vector<Colour> pixels;
    const LegacyResult ref = legacyRead(file, sw, sh, pixels);
    EXPECT_TRUE(ref.newPicture && ref.loadStatus == 0 && !ref.endOfFile);
    pixels.resize(std::size_t(sw) * std::size_t(sh));
    return pixels;
}

TEST(CTAMRIDoc, StartsWithNoPictureAndNoStatus)
{
    const CTAMRIDoc doc;
    EXPECT_FALSE(doc.newPicture());
    EXPECT_EQ(doc.loadStatus(), LoadStatus::Accepted);
    EXPECT_EQ(doc.screenWidth(), 0);
    EXPECT_EQ(doc.screenHeight(), 0);
    EXPECT_EQ(doc.width(), 0);
    EXPECT_EQ(doc.height(), 0);
    EXPECT_EQ(doc.pixelCount(), 0);
    EXPECT_TRUE(doc.pixels().empty());
    EXPECT_EQ(doc.GetPathName(), "");
}

TEST(CTAMRIDoc, Reads960x900On1280x800)
{
    const auto file = writeBmp(patternImage(960, 900, 5));
    CTAMRIDoc doc;
    setScreen(doc, 1280, 800);
    ASSERT_EQ(readBytes(doc, file), ReadOutcome::Completed);
    EXPECT_EQ(doc.width(), 1280);
    EXPECT_EQ(doc.height(), 800);
    EXPECT_EQ(doc.pixelCount(), 1'024'000);
    EXPECT_EQ(doc.loadStatus(), LoadStatus::Accepted);
    EXPECT_TRUE(doc.newPicture());
    ASSERT_EQ(doc.pixels().size(), 1'024'000u);
    EXPECT_EQ(doc.pixels(), expectedImage(file, 1280, 800));
}

TEST(CTAMRIDoc, KeepsTheRowsInFileOrderAndDecodesBlueGreenRed)
{
    BmpImage image = patternImage(50, 40, 3);
    image.pixels[0] = rgb(0x11, 0x22, 0x33);            // first row in the file, column 0
    image.pixels[39 * 50 + 49] = rgb(0x44, 0x55, 0x66); // last row, last column
    CTAMRIDoc doc;
    setScreen(doc, 50, 40);
    ASSERT_EQ(readBytes(doc, writeBmp(image)), ReadOutcome::Completed);
    EXPECT_EQ(doc.pixels()[0], rgb(0x11, 0x22, 0x33));
    EXPECT_EQ(doc.pixels()[39 * 50 + 49], rgb(0x44, 0x55, 0x66));
    for (std::size_t i = 0; i < image.pixels.size(); ++i)
        ASSERT_EQ(doc.pixels()[i], image.pixels[i]) << i;
}

TEST(CTAMRIDoc, EightBitPixelsTakeThePaletteEntryWithItsFourthByte)
{
    const BmpImage image = patternImage(64, 40, 8, true);
    BmpOptions o = eightBitOptions();
    o.palette[image.pixels[0]] |= 0x5A000000u; // a fourth byte that is not 0
    CTAMRIDoc doc;
    setScreen(doc, 64, 40);
    ASSERT_EQ(readBytes(doc, writeBmp(image, o)), ReadOutcome::Completed);
    EXPECT_EQ(doc.pixels()[0], o.palette[image.pixels[0]]);
    for (std::size_t k = 0; k < 256; ++k)
        EXPECT_EQ(doc.palette()[k], o.palette[k]);
    for (std::size_t i = 0; i < image.pixels.size(); ++i)
        ASSERT_EQ(doc.pixels()[i], o.palette[image.pixels[i]]) << i;
}

// A 24-bit file 50 wide has 150 row bytes; with biSizeImage = 152 x height the stride
// is 152: two bytes are skipped before rows 1 to height - 1 and none after the last row.
TEST(CTAMRIDoc, Width50WithStride152SkipsTwoBytesBetweenRowsAndNoneAfterTheLast)
{
    const std::int32_t height = 40;
    const BmpImage image = patternImage(50, height, 11);
    BmpOptions o;
    o.stride = 152;
    o.padLastRow = false; // the file ends with the last pixel
    const auto file = writeBmp(image, o);
    ASSERT_EQ(file.size(), 54u + 152u * (height - 1) + 150u);
    CTAMRIDoc doc;
    setScreen(doc, 50, height);
    std::uint64_t position = 0;
    ASSERT_EQ(readBytes(doc, file, &position), ReadOutcome::Completed);
    // Bytes read: 54 + height x row bytes + (height - 1) x padding.
    EXPECT_EQ(position, 54u + height * 150u + (height - 1) * 2u);
    EXPECT_EQ(doc.pixels(), std::vector<Colour>(image.pixels.begin(), image.pixels.end()));
}

TEST(CTAMRIDoc, EightBitReadsExactlyHeaderPaletteRowsAndPadding)
{
    const std::int32_t width = 61, height = 40; // stride 64, padding 3
    BmpOptions o = eightBitOptions();
    const auto file = writeBmp(patternImage(width, height, 4, true), o);
    CTAMRIDoc doc;
    setScreen(doc, width, height);
    std::uint64_t position = 0;
    ASSERT_EQ(readBytes(doc, file, &position), ReadOutcome::Completed);
    EXPECT_EQ(position, 54u + 1024u + height * 61u + (height - 1) * 3u);
}

// biSizeImage = 0: the stride is (bfSize - bfOffBits) / biHeight.
TEST(CTAMRIDoc, SizeImageZeroTakesTheStrideFromBfSize)
{
    const BmpImage image = patternImage(50, 40, 12);
    BmpOptions o;
    o.stride = 160;    // ten bytes of padding per row
    o.biSizeImage = 0; // bfSize is the file size: 54 + 160 x 40
    const auto file = writeBmp(image, o);
    CTAMRIDoc doc;
    setScreen(doc, 50, 40);
    std::uint64_t position = 0;
    ASSERT_EQ(readBytes(doc, file, &position), ReadOutcome::Completed);
    EXPECT_EQ(position, 54u + 40u * 150u + 39u * 10u);
    EXPECT_EQ(doc.pixels(), std::vector<Colour>(image.pixels.begin(), image.pixels.end()));
}

// A size out of range gives status 3 with the new-picture flag, and no palette or pixel
// byte is read.
struct RangeCase {
    const char* name;
    std::int32_t width;
    std::int32_t height;
};

class OutOfRange : public ::testing::TestWithParam<RangeCase> {};

TEST_P(OutOfRange, GivesStatus3WithTheFlagAndReadsOnlyTheHeader)
{
    BmpOptions o;
    o.biWidth = GetParam().width;
    o.biHeight = GetParam().height;
    const auto file = writeBmp(patternImage(60, 50), o);
    CTAMRIDoc doc;
    setScreen(doc, 1280, 800);
    std::uint64_t position = 0;
    ASSERT_EQ(readBytes(doc, file, &position), ReadOutcome::Completed);
    EXPECT_EQ(doc.loadStatus(), LoadStatus::OutOfRange);
    EXPECT_TRUE(doc.newPicture());
    EXPECT_EQ(position, 54u);
    EXPECT_EQ(doc.pixelCount(), 0);
    EXPECT_EQ(doc.header().biWidth, GetParam().width);
}

INSTANTIATE_TEST_SUITE_P(Sizes, OutOfRange,
                         ::testing::Values(RangeCase{"width49", 49, 900},
                                           RangeCase{"width4801", 4801, 900},
                                           RangeCase{"height39", 960, 39},
                                           RangeCase{"height4001", 960, 4001},
                                           RangeCase{"topDownHeight", 960, -900}),
                         [](const auto& p) { return std::string(p.param.name); });

// Widths 50 and 4800 and heights 40 and 4000 pass the range check; the fit test decides.
struct InRangeCase {
    const char* name;
    std::int32_t width;
    std::int32_t height;
    std::int32_t screenWidth;
    std::int32_t screenHeight;
    LoadStatus status;
};

class RangeEnds : public ::testing::TestWithParam<InRangeCase> {};

TEST_P(RangeEnds, PassTheRangeCheckAndTheFitDecides)
{
    const InRangeCase& c = GetParam();
    const BmpImage image = patternImage(c.width, c.height, 6);
    const auto file = writeBmp(image);
    CTAMRIDoc doc;
    setScreen(doc, c.screenWidth, c.screenHeight);
    ASSERT_EQ(readBytes(doc, file), ReadOutcome::Completed);
    EXPECT_EQ(doc.loadStatus(), c.status);
    EXPECT_EQ(doc.newPicture(), c.status == LoadStatus::Accepted);
    if (c.status == LoadStatus::Accepted) {
        EXPECT_EQ(doc.pixels(), std::vector<Colour>(image.pixels.begin(), image.pixels.end()));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Sizes, RangeEnds,
    ::testing::Values(InRangeCase{"width50Fits", 50, 40, 50, 40, LoadStatus::Accepted},
                      InRangeCase{"width4800Fits", 4800, 40, 4800, 40, LoadStatus::Accepted},
                      InRangeCase{"height4000Fits", 50, 4000, 50, 4000, LoadStatus::Accepted},
                      InRangeCase{"width4800TooBig", 4800, 40, 1280, 40, LoadStatus::TooBig},
                      InRangeCase{"width50TooSmall", 50, 40, 1280, 40, LoadStatus::TooSmall}),
    [](const auto& p) { return std::string(p.param.name); });

// Too big and too small leave the flag at 0 and read no byte after the header.
TEST(CTAMRIDoc, TooBigAndTooSmallReadOnlyTheHeaderAndLeaveTheFlag)
{
    const auto file = writeBmp(patternImage(960, 900));
    for (const auto& [sw, sh, status] :
         {std::tuple{600, 800, LoadStatus::TooBig}, std::tuple{1800, 900, LoadStatus::TooSmall},
          std::tuple{0, 0, LoadStatus::TooBig}}) {
        CTAMRIDoc doc;
        setScreen(doc, sw, sh);
        std::uint64_t position = 0;
        ASSERT_EQ(readBytes(doc, file, &position), ReadOutcome::Completed);
        EXPECT_EQ(doc.loadStatus(), status);
        EXPECT_FALSE(doc.newPicture());
        EXPECT_EQ(position, 54u);
        EXPECT_EQ(doc.pixelCount(), 0);
        EXPECT_TRUE(doc.pixels().empty()) << "no screen image is allocated for a refusal";
    }
}

// Each picture is handed on as a value once read, so nothing waits for the view: the next read
// replaces the picture, and its copy handed on before stays as it was.
TEST(CTAMRIDoc, EachReadReplacesThePictureAndTheCopyHandedOnStays)
{
    CTAMRIDoc doc;
    setScreen(doc, 64, 48);
    ASSERT_EQ(readBytes(doc, writeBmp(patternImage(64, 48, 1))), ReadOutcome::Completed);
    ASSERT_TRUE(doc.newPicture());
    const std::vector<Colour> firstPixels = doc.pixels();
    const std::shared_ptr<const ScreenImage> first = doc.screenImage();
    EXPECT_EQ(first->pixels, firstPixels);
    EXPECT_EQ(first->width, 64);
    EXPECT_EQ(first->height, 48);

    EXPECT_EQ(readBytes(doc, writeBmp(patternImage(64, 48, 2))), ReadOutcome::Completed);
    EXPECT_TRUE(doc.newPicture());
    EXPECT_NE(doc.pixels(), firstPixels);
    EXPECT_EQ(first->pixels, firstPixels);
}

// The status is reset by every read that passes the guard.
TEST(CTAMRIDoc, EveryReadResetsTheStatus)
{
    CTAMRIDoc doc;
    setScreen(doc, 64, 48);
    ASSERT_EQ(readBytes(doc, writeBmp(patternImage(200, 48))), ReadOutcome::Completed);
    ASSERT_EQ(doc.loadStatus(), LoadStatus::TooBig);
    ASSERT_EQ(readBytes(doc, writeBmp(patternImage(64, 48))), ReadOutcome::Completed);
    EXPECT_EQ(doc.loadStatus(), LoadStatus::Accepted);
}

// The end of the file abandons the read with status 0 and the flag 0, and the
// size members keep their values.
TEST(CTAMRIDoc, EndOfFileAbandonsTheReadAndKeepsTheSize)
{
    CTAMRIDoc doc;
    setScreen(doc, 64, 48);
    ASSERT_EQ(readBytes(doc, writeBmp(patternImage(64, 48))), ReadOutcome::Completed);
    ASSERT_EQ(readBytes(doc, writeBmp(patternImage(200, 48))), ReadOutcome::Completed);
    ASSERT_EQ(doc.loadStatus(), LoadStatus::TooBig); // reset by the next read
    setScreen(doc, 70, 50);
    BmpOptions cut;
    cut.truncateTo = 54 + 100;
    const ReadOutcome outcome = readBytes(doc, writeBmp(patternImage(70, 50), cut));
    EXPECT_EQ(outcome, ReadOutcome::EndOfFile);
    EXPECT_TRUE(isUnexpectedFileFormat(outcome));
    EXPECT_EQ(doc.loadStatus(), LoadStatus::Accepted);
    EXPECT_FALSE(doc.newPicture());
    EXPECT_EQ(doc.width(), 64);
    EXPECT_EQ(doc.height(), 48);
    EXPECT_EQ(doc.pixelCount(), 64 * 48);
}

TEST(CTAMRIDoc, TheFileSourceReadsTheSameAsMemory)
{
    TempDir dir;
    const auto file = writeBmp(patternImage(960, 900, 21));
    writeFile(dir.path("p.bmp"), file);
    CTAMRIDoc fromFile, fromMemory;
    setScreen(fromFile, 1280, 800);
    setScreen(fromMemory, 1280, 800);
    std::error_code error;
    auto source = FileByteSource::open(dir.path("p.bmp"), error);
    ASSERT_TRUE(source) << error.message();
    ASSERT_EQ(fromFile.Serialize(*source), ReadOutcome::Completed);
    ASSERT_EQ(readBytes(fromMemory, file), ReadOutcome::Completed);
    EXPECT_EQ(fromFile.pixels(), fromMemory.pixels());
    EXPECT_EQ(source->position(), file.size());
}

TEST(CTAMRIDoc, OnNewDocumentClearsOnlyThePathName)
{
    CTAMRIDoc doc;
    setScreen(doc, 64, 48);
    ASSERT_EQ(readBytes(doc, writeBmp(patternImage(64, 48))), ReadOutcome::Completed);
    doc.SetPathName("/home/me/a.bmp");
    EXPECT_EQ(doc.GetPathName(), "/home/me/a.bmp");
    const auto pixels = doc.pixels();
    EXPECT_TRUE(doc.OnNewDocument());
    EXPECT_EQ(doc.GetPathName(), "");
    EXPECT_TRUE(doc.newPicture());
    EXPECT_EQ(doc.pixelCount(), 64 * 48);
    EXPECT_EQ(doc.pixels(), pixels);
}

TEST(CTAMRIDoc, TheReadSetsTheHeaderFieldsAsRead)
{
    BmpOptions o = eightBitOptions();
    const auto file = writeBmp(patternImage(64, 48, 1, true), o);
    CTAMRIDoc doc;
    setScreen(doc, 64, 48);
    ASSERT_EQ(readBytes(doc, file), ReadOutcome::Completed);
    EXPECT_EQ(doc.header().bfType, 0x4D42);
    EXPECT_EQ(doc.header().bfSize, static_cast<std::int32_t>(file.size()));
    EXPECT_EQ(doc.header().bfOffBits, 1078);
    EXPECT_EQ(doc.header().biSize, 40);
    EXPECT_EQ(doc.header().biWidth, 64);
    EXPECT_EQ(doc.header().biHeight, 48);
    EXPECT_EQ(doc.header().biBitCount, 8);
}

} // namespace
} // namespace tamri::test
