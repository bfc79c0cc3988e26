// A picture decoded elsewhere reaches the screen image through the row source exactly as the same
// pixels in a bitmap file do; a failed or refused one leaves the published picture alone.
#include "picture/CTAMRIDoc.h"
#include "picture/SampledRows.h"

#include "tests/picture/PictureTestUtil.h"
#include "tests/support/BmpWriter.h"

#include <gtest/gtest.h>

#include <random>

namespace tamri::test {
namespace {

// A decoded image held top line first, as a decoder holds it, from a bitmap writer's image
// (bottom row first); it fails from line `failAt` on.
class LinesOf final : public ImageLines {
public:
    explicit LinesOf(const BmpImage& image, std::int32_t failAt = -1) : m_image(image), m_failAt(failAt) {}
    std::int32_t width() const override { return m_image.width; }
    std::int32_t height() const override { return m_image.height; }
    bool readLine(std::int32_t y, std::span<const std::int32_t> columns, std::span<Colour> target) override
    {
        ++m_reads;
        if (m_failAt >= 0 && y >= m_failAt)
            return false;
        const std::size_t row = std::size_t(m_image.height - 1 - y) * std::size_t(m_image.width);
        for (std::size_t x = 0; x < columns.size(); ++x)
            target[x] = m_image.pixels[row + std::size_t(columns[x])];
        return true;
    }
    int reads() const { return m_reads; }

private:
    const BmpImage& m_image;
    std::int32_t m_failAt;
    int m_reads = 0;
};

ReadOutcome fitLines(CTAMRIDoc& doc, ImageLines& lines)
{
    SampledRows rows(lines, lines.width(), lines.height(), {0, 0, lines.width(), lines.height()});
    return doc.FitRows(rows.width(), rows.height(), rows);
}

TEST(FitRows, GivesTheScreenImageOfTheSamePixelsInABitmapFile)
{
    std::mt19937 random(31);
    for (int i = 0; i < 150; ++i) {
        const FitSize size = randomAcceptedSize(random, 700);
        const BmpImage image = patternImage(size.width, size.height, std::uint32_t(i));
        CTAMRIDoc fromFile, fromRows;
        setScreen(fromFile, size.screenWidth, size.screenHeight);
        setScreen(fromRows, size.screenWidth, size.screenHeight);
        ASSERT_EQ(readBytes(fromFile, writeBmp(image)), ReadOutcome::Completed);
        LinesOf lines(image);
        ASSERT_EQ(fitLines(fromRows, lines), ReadOutcome::Completed);
        ASSERT_TRUE(fromRows.newPicture());
        ASSERT_EQ(fromRows.width(), size.screenWidth);
        ASSERT_EQ(fromRows.pixelCount(), fromFile.pixelCount());
        ASSERT_EQ(fromRows.pixels(), fromFile.pixels())
            << size.width << "x" << size.height << " on " << size.screenWidth << "x" << size.screenHeight;
    }
}

TEST(FitRows, AFailedOrRefusedPictureLeavesThePublishedOneAlone)
{
    const BmpImage first = patternImage(800, 600, 1), second = patternImage(800, 600, 2);
    CTAMRIDoc doc;
    setScreen(doc, 800, 600);
    LinesOf good(first);
    ASSERT_EQ(fitLines(doc, good), ReadOutcome::Completed);
    const std::vector<Colour> published = doc.pixels();

    // Failing half way: the picture is as it was, and no result waits for the view.
    LinesOf failing(second, 300);
    EXPECT_EQ(fitLines(doc, failing), ReadOutcome::RefusedFormat);
    EXPECT_EQ(doc.pixels(), published);
    EXPECT_FALSE(doc.newPicture());
    EXPECT_EQ(doc.loadStatus(), LoadStatus::Accepted);

    // Refused by the fit: the status of a bitmap of that size, and no line is read.
    const BmpImage wide = patternImage(1400, 600, 3);
    LinesOf tooWide(wide);
    EXPECT_EQ(fitLines(doc, tooWide), ReadOutcome::Completed);
    EXPECT_EQ(doc.loadStatus(), LoadStatus::TooBig);
    EXPECT_TRUE(doc.cropWouldFit());
    EXPECT_EQ(tooWide.reads(), 0);
    EXPECT_EQ(doc.pixels(), published);
    // The next read starts afresh.
    doc.BeginRead();
    EXPECT_EQ(doc.loadStatus(), LoadStatus::Accepted);
    EXPECT_FALSE(doc.cropWouldFit());
}

TEST(SampledRows, PicksEvenlySpreadLinesAndColumnsOfTheCutBottomRowFirst)
{
    // 9 x 6, each pixel its column + 16 x its line from the top.
    BmpImage image{9, 6, {}};
    for (std::int32_t r = 0; r < 6; ++r)
        for (std::int32_t c = 0; c < 9; ++c)
            image.pixels.push_back(Colour(c + 16 * (5 - r)));
    LinesOf lines(image);
    const std::int32_t all[] = {0, 1, 2};
    std::vector<Colour> row(3);

    // Reduced to 3 x 2: the middle of every 3 x 3 block.
    SampledRows reduced(lines, 3, 2, {0, 0, 3, 2});
    ASSERT_TRUE(reduced.valid());
    ASSERT_TRUE(reduced.readRow(0, all, row));
    EXPECT_EQ(row, (std::vector<Colour>{1 + 16 * 4, 4 + 16 * 4, 7 + 16 * 4}));
    ASSERT_TRUE(reduced.readRow(1, all, row));
    EXPECT_EQ(row, (std::vector<Colour>{1 + 16, 4 + 16, 7 + 16}));

    // At its own size, cut to columns 2-4 of lines 1-2.
    SampledRows cut(lines, 9, 6, {2, 1, 3, 2});
    ASSERT_TRUE(cut.readRow(0, all, row));
    EXPECT_EQ(row, (std::vector<Colour>{2 + 32, 3 + 32, 4 + 32}));
    EXPECT_FALSE(cut.readRow(2, all, row)) << "beyond the cut";

    EXPECT_FALSE(SampledRows(lines, 9, 6, {7, 0, 3, 6}).valid()) << "a cut beyond the picture";
    EXPECT_FALSE(SampledRows(lines, 10, 6, {0, 0, 10, 6}).valid()) << "an image smaller than the plan";
}

} // namespace
} // namespace tamri::test
