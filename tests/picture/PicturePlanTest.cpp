// The plan for a picture that is not a classic bitmap: at its own size when the fit takes it so,
// scaled with its proportions kept, then cut or framed as the player chose; and the decompression
// bomb limits.
#include "picture/PicturePlan.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <random>

namespace tamri {
namespace {

using Backdrop = PicturePlan::Backdrop;
constexpr PictureShape kWhole = PictureShape::ShowWhole;
constexpr PictureShape kCrop = PictureShape::CropToFit;
constexpr PictureShape kOnly = PictureShape::OnlyFitting;

struct PlanCase {
    const char* name;
    std::int32_t width, height, screenWidth, screenHeight;
    PictureShape shape;
    FitVerdict verdict;
    std::int32_t scaledWidth, scaledHeight;
    PictureRect cut;
    std::optional<Backdrop> backdrop = std::nullopt;
    bool tooSmallToPlay = false;
};

class PlanTable : public ::testing::TestWithParam<PlanCase> {};

TEST_P(PlanTable, ScalesCutsAndFramesOnlyWhenTheFitNeedsIt)
{
    const PlanCase& c = GetParam();
    const PicturePlan plan = planPicture(c.width, c.height, c.screenWidth, c.screenHeight, c.shape);
    EXPECT_EQ(plan.verdict, c.verdict);
    EXPECT_EQ(plan.scaledWidth, c.scaledWidth);
    EXPECT_EQ(plan.scaledHeight, c.scaledHeight);
    EXPECT_EQ(plan.cut, c.cut);
    EXPECT_EQ(plan.backdrop, c.backdrop);
    EXPECT_EQ(plan.tooSmallToPlay, c.tooSmallToPlay);
}

INSTANTIATE_TEST_SUITE_P(
    Pictures, PlanTable,
    ::testing::Values(
        // Taken at its own size, shrinking or stretching by the fit alone, so a picture gives the
        // screen image its bitmap gives, whatever the shape choice.
        PlanCase{"FitsAsItIs", 1024, 768, 1280, 1000, kWhole, FitVerdict::Accepted, 1024, 768, {0, 0, 1024, 768}},
        PlanCase{"FitsAsItIsCrop", 1024, 768, 1280, 1000, kCrop, FitVerdict::Accepted, 1024, 768, {0, 0, 1024, 768}},
        PlanCase{"LargerButFitsAsItIs", 1900, 1500, 1280, 1000, kOnly, FitVerdict::Accepted, 1900, 1500, {0, 0, 1900, 1500}},
        // 24 megapixels: reduced to cover the screen, the height deciding.
        PlanCase{"PhotoReduced", 6000, 4000, 1280, 1000, kOnly, FitVerdict::Accepted, 1500, 1000, {0, 0, 1500, 1000}},
        PlanCase{"PhotoReducedShowWhole", 6000, 4000, 1280, 1000, kWhole, FitVerdict::Accepted, 1500, 1000, {0, 0, 1500, 1000}},
        PlanCase{"WidthDecides", 6400, 4000, 1280, 1020, kOnly, FitVerdict::Accepted, 1632, 1020, {0, 0, 1632, 1020}},
        // A portrait photo on a landscape screen: refused as too big, reduced and cut to its
        // centre, or shown whole between blurred sides.
        PlanCase{"PortraitRefused", 4000, 6000, 1280, 1000, kOnly, FitVerdict::TooBig, 1280, 1920, {0, 0, 1280, 1920}},
        PlanCase{"PortraitCut", 4000, 6000, 1280, 1000, kCrop, FitVerdict::Accepted, 1280, 1920, {0, 460, 1280, 1000}},
        PlanCase{"PortraitWhole", 4000, 6000, 1280, 1000, kWhole, FitVerdict::Accepted, 667, 1000, {0, 0, 667, 1000},
                 Backdrop{1280, 1000, {306, 0, 667, 1000}}},
        // Too wide but no higher than the screen: cut to its centre at its own size.
        PlanCase{"WideRefused", 2048, 768, 1280, 1000, kOnly, FitVerdict::TooBig, 2048, 768, {0, 0, 2048, 768}},
        PlanCase{"WideCut", 2048, 768, 1280, 1000, kCrop, FitVerdict::Accepted, 2048, 768, {532, 0, 983, 768}},
        // Small: enlarged to cover the screen, as a large one is reduced; never without a choice.
        PlanCase{"SmallRefused", 600, 400, 1280, 1000, kOnly, FitVerdict::TooSmall, 600, 400, {0, 0, 600, 400}},
        PlanCase{"SmallEnlarged", 600, 400, 1280, 1000, kWhole, FitVerdict::Accepted, 1500, 1000, {0, 0, 1500, 1000}},
        PlanCase{"SmallEnlargedCrop", 600, 400, 1280, 1000, kCrop, FitVerdict::Accepted, 1500, 1000, {0, 0, 1500, 1000}},
        // A strip: cut and enlarged, or whole across the middle.
        PlanCase{"StripRefused", 3000, 200, 1280, 1000, kOnly, FitVerdict::TooBig, 3000, 200, {0, 0, 3000, 200}},
        PlanCase{"StripCut", 3000, 200, 1280, 1000, kCrop, FitVerdict::Accepted, 15000, 1000, {6860, 0, 1280, 1000}},
        PlanCase{"StripWhole", 3000, 200, 1280, 1000, kWhole, FitVerdict::Accepted, 1280, 85, {0, 0, 1280, 85},
                 Backdrop{1280, 1000, {0, 457, 1280, 85}}},
        // Under 32 pixels on a side there is nothing to play, whatever the choice; without one it
        // is the fit's own refusal.
        PlanCase{"TinyWhole", 16, 16, 1280, 1000, kWhole, FitVerdict::TooSmall, 16, 16, {0, 0, 16, 16}, std::nullopt, true},
        PlanCase{"ThreadCrop", 4000, 20, 1280, 1000, kCrop, FitVerdict::TooSmall, 4000, 20, {0, 0, 4000, 20}, std::nullopt, true},
        PlanCase{"TinyRefused", 16, 16, 1280, 1000, kOnly, FitVerdict::TooSmall, 16, 16, {0, 0, 16, 16}},
        PlanCase{"SmallestPlayable", 32, 32, 1280, 1000, kWhole, FitVerdict::Accepted, 1280, 1280, {0, 0, 1280, 1280}},
        // No screen yet (a file named on the command line): too big, as the bitmap reader says.
        PlanCase{"NoScreen", 1024, 768, 0, 0, kCrop, FitVerdict::TooBig, 1024, 768, {0, 0, 1024, 768}},
        PlanCase{"NoPicture", 0, 768, 1280, 1000, kWhole, FitVerdict::TooSmall, 0, 768, {0, 0, 0, 768}}),
    [](const auto& param) { return std::string(param.param.name); });

TEST(PicturePlan, EveryPictureOfAPlayableSizePlaysUnlessOnlyFittingOnesAreWanted)
{
    std::mt19937 random(12);
    for (int i = 0; i < 30000; ++i) {
        const std::int32_t sw = 700 + std::int32_t(random() % 1200), sh = 500 + std::int32_t(random() % 1060);
        const std::int32_t w = 1 + std::int32_t(random() % 9000), h = 1 + std::int32_t(random() % 9000);
        const auto shape = static_cast<PictureShape>(random() % 3);
        const PicturePlan plan = planPicture(w, h, sw, sh, shape);
        SCOPED_TRACE(testing::Message() << w << "x" << h << " on " << sw << "x" << sh << " shape "
                                        << int(shape));
        const PictureRect& c = plan.cut;
        ASSERT_TRUE(c.x >= 0 && c.y >= 0 && c.x + c.width <= plan.scaledWidth &&
                    c.y + c.height <= plan.scaledHeight);
        const bool playable = w >= kMinPlayableSide && h >= kMinPlayableSide;
        if (shape != PictureShape::OnlyFitting) {
            ASSERT_EQ(plan.verdict == FitVerdict::Accepted, playable);
        }
        if (plan.verdict != FitVerdict::Accepted) {
            ASSERT_FALSE(plan.isCut());
            ASSERT_FALSE(plan.backdrop);
            continue;
        }
        ASSERT_EQ(acceptFit({plan.fitWidth(), plan.fitHeight(), sw, sh}), FitVerdict::Accepted);
        if (shape != PictureShape::CropToFit) {
            ASSERT_FALSE(plan.isCut());
        }
        if (shape == PictureShape::OnlyFitting) {
            ASSERT_FALSE(plan.isEnlarged(w, h));
        }
        if (plan.backdrop) {
            // Framed: the whole picture inside the area, touching two of its sides.
            ASSERT_EQ(shape, PictureShape::ShowWhole);
            const PictureRect& p = plan.backdrop->placed;
            ASSERT_EQ(plan.backdrop->width, sw);
            ASSERT_EQ(plan.backdrop->height, sh);
            ASSERT_TRUE(p.x >= 0 && p.y >= 0 && p.x + p.width <= sw && p.y + p.height <= sh);
            ASSERT_TRUE(p.width == sw || p.height == sh);
            ASSERT_LE(std::abs(2 * p.x + p.width - sw), 1);
            ASSERT_LE(std::abs(2 * p.y + p.height - sh), 1);
            ASSERT_EQ(p.width, plan.scaledWidth);
            ASSERT_EQ(p.height, plan.scaledHeight);
        }
        // A scaled picture keeps its proportions to a pixel; unframed, it still covers the screen.
        if (plan.isReduced(w, h) || plan.isEnlarged(w, h)) {
            if (!plan.backdrop) {
                ASSERT_TRUE(plan.scaledWidth >= sw && plan.scaledHeight >= sh);
            }
            ASSERT_NEAR(double(plan.scaledWidth) / plan.scaledHeight, double(w) / h,
                        2.0 / std::min(plan.scaledWidth, plan.scaledHeight) + double(w) / h / plan.scaledHeight);
        }
    }
}

TEST(PicturePlan, CropIsOfferedForWhatTheOldCutWouldHavePlayed)
{
    // The refusal names Crop to Fit where the cut alone, never enlarging, plays the picture.
    EXPECT_TRUE(cropWithoutEnlargingWouldFit(2048, 768, 1280, 1000));
    EXPECT_TRUE(cropWithoutEnlargingWouldFit(4000, 6000, 1280, 1000));
    EXPECT_FALSE(cropWithoutEnlargingWouldFit(600, 400, 1280, 1000)) << "too small: a cut only makes it smaller";
    EXPECT_FALSE(cropWithoutEnlargingWouldFit(6000, 4000, 1280, 1000)) << "its reduction alone plays it";
    EXPECT_FALSE(cropWithoutEnlargingWouldFit(1024, 768, 1280, 1000)) << "it plays as it is";
}

TEST(PicturePlan, CentredCutHasTheScreensProportionsInTheMiddle)
{
    EXPECT_EQ(centredCut(1600, 900, 1280, 1024), (PictureRect{237, 0, 1125, 900}));
    EXPECT_EQ(centredCut(900, 1600, 1280, 1024), (PictureRect{0, 440, 900, 720}));
    EXPECT_EQ(centredCut(1280, 1024, 1280, 1024), (PictureRect{0, 0, 1280, 1024}));
    EXPECT_EQ(centredCut(5, 1, 1, 1000), (PictureRect{2, 0, 1, 1}));
}

TEST(PicturePlan, CentredInsideIsTheLargestWholePictureInTheMiddle)
{
    EXPECT_EQ(centredInside(3024, 4032, 1899, 1040), (PictureRect{559, 0, 780, 1040}));
    EXPECT_EQ(centredInside(4000, 1000, 1899, 1040), (PictureRect{0, 282, 1899, 475}));
    EXPECT_EQ(centredInside(1899, 1040, 1899, 1040), (PictureRect{0, 0, 1899, 1040}));
    EXPECT_EQ(centredInside(10000, 1, 1280, 1000), (PictureRect{0, 499, 1280, 1}));
}

TEST(DecodeLimits, DeclaredPixelsAndDecodedMemoryAreBounded)
{
    EXPECT_EQ(checkDecodeLimits(20000, 10000, 2500, 1250, 4), DecodeLimit::Within); // 200 MP, DCT 1/8
    EXPECT_EQ(checkDecodeLimits(20000, 10001, 2500, 1251, 4), DecodeLimit::TooManyPixels);
    EXPECT_EQ(checkDecodeLimits(65535, 65535, 1, 1, 4), DecodeLimit::TooManyPixels);
    EXPECT_EQ(checkDecodeLimits(0x7fffffff, 0x7fffffff, 1, 1, 4), DecodeLimit::TooManyPixels);
    // Decoded whole: 64 megapixels of 4 bytes are the most, 16-bit channels count twice.
    EXPECT_EQ(checkDecodeLimits(8192, 8192, 8192, 8192, 4), DecodeLimit::Within);
    EXPECT_EQ(checkDecodeLimits(8192, 8193, 8192, 8193, 4), DecodeLimit::TooMuchMemory);
    EXPECT_EQ(checkDecodeLimits(6000, 4000, 6000, 4000, 8), DecodeLimit::Within);
    EXPECT_EQ(checkDecodeLimits(8000, 6000, 8000, 6000, 8), DecodeLimit::TooMuchMemory);
}

} // namespace
} // namespace tamri
