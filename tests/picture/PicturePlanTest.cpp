// The plan for a picture that is not a classic bitmap: at its own size when the fit takes it so,
// reduced with its proportions kept, cut with Crop to Fit, never enlarged; and the decompression
// bomb limits.
#include "picture/PicturePlan.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <random>

namespace tamri {
namespace {

struct PlanCase {
    const char* name;
    std::int32_t width, height, screenWidth, screenHeight;
    bool crop;
    FitVerdict verdict;
    std::int32_t reducedWidth, reducedHeight;
    PictureRect cut;
};

class PlanTable : public ::testing::TestWithParam<PlanCase> {};

TEST_P(PlanTable, ReducesAndCutsOnlyWhenTheFitNeedsIt)
{
    const PlanCase& c = GetParam();
    const PicturePlan plan = planPicture(c.width, c.height, c.screenWidth, c.screenHeight, c.crop);
    EXPECT_EQ(plan.verdict, c.verdict);
    EXPECT_EQ(plan.reducedWidth, c.reducedWidth);
    EXPECT_EQ(plan.reducedHeight, c.reducedHeight);
    EXPECT_EQ(plan.cut, c.cut);
}

INSTANTIATE_TEST_SUITE_P(
    Pictures, PlanTable,
    ::testing::Values(
        // Taken at its own size, shrinking or stretching by the fit alone, so a picture gives the
        // screen image its bitmap gives.
        PlanCase{"FitsAsItIs", 1024, 768, 1280, 1000, false, FitVerdict::Accepted, 1024, 768, {0, 0, 1024, 768}},
        PlanCase{"LargerButFitsAsItIs", 1900, 1500, 1280, 1000, false, FitVerdict::Accepted, 1900, 1500, {0, 0, 1900, 1500}},
        // 24 megapixels: reduced to cover the screen, the height deciding.
        PlanCase{"PhotoReduced", 6000, 4000, 1280, 1000, false, FitVerdict::Accepted, 1500, 1000, {0, 0, 1500, 1000}},
        PlanCase{"WidthDecides", 6400, 4000, 1280, 1020, false, FitVerdict::Accepted, 1632, 1020, {0, 0, 1632, 1020}},
        // Reduced, still too high: a portrait photo on a landscape screen, refused as too big ...
        PlanCase{"PortraitRefused", 4000, 6000, 1280, 1000, false, FitVerdict::TooBig, 1280, 1920, {0, 0, 1280, 1920}},
        // ... and with the option, reduced and cut to its centre.
        PlanCase{"PortraitCut", 4000, 6000, 1280, 1000, true, FitVerdict::Accepted, 1280, 1920, {0, 460, 1280, 1000}},
        // Too wide but no higher than the screen: not reduced (never enlarged), cut to its centre.
        PlanCase{"WideRefused", 2048, 768, 1280, 1000, false, FitVerdict::TooBig, 2048, 768, {0, 0, 2048, 768}},
        PlanCase{"WideCut", 2048, 768, 1280, 1000, true, FitVerdict::Accepted, 2048, 768, {532, 0, 983, 768}},
        // Too small stays too small: a cut only makes it smaller, so the refusal is as without it.
        PlanCase{"SmallRefused", 600, 400, 1280, 1000, true, FitVerdict::TooSmall, 600, 400, {0, 0, 600, 400}},
        PlanCase{"StripRefused", 3000, 200, 1280, 1000, true, FitVerdict::TooBig, 3000, 200, {0, 0, 3000, 200}},
        // No screen yet (a file named on the command line): too big, as the bitmap reader says.
        PlanCase{"NoScreen", 1024, 768, 0, 0, true, FitVerdict::TooBig, 1024, 768, {0, 0, 1024, 768}},
        PlanCase{"NoPicture", 0, 768, 1280, 1000, true, FitVerdict::TooSmall, 0, 768, {0, 0, 0, 768}}),
    [](const auto& param) { return std::string(param.param.name); });

TEST(PicturePlan, EveryAcceptedPlanHandsTheFitAPartOfAReducedPicture)
{
    std::mt19937 random(12);
    for (int i = 0; i < 20000; ++i) {
        const std::int32_t sw = 700 + std::int32_t(random() % 1200), sh = 500 + std::int32_t(random() % 1060);
        const std::int32_t w = 1 + std::int32_t(random() % 9000), h = 1 + std::int32_t(random() % 9000);
        const bool crop = random() % 2 == 0;
        const PicturePlan plan = planPicture(w, h, sw, sh, crop);
        SCOPED_TRACE(testing::Message() << w << "x" << h << " on " << sw << "x" << sh << " crop " << crop);
        ASSERT_LE(plan.reducedWidth, w);
        ASSERT_LE(plan.reducedHeight, h);
        const PictureRect& c = plan.cut;
        ASSERT_TRUE(c.x >= 0 && c.y >= 0 && c.x + c.width <= plan.reducedWidth &&
                    c.y + c.height <= plan.reducedHeight);
        if (plan.verdict != FitVerdict::Accepted) {
            ASSERT_FALSE(plan.isCut());
            continue;
        }
        ASSERT_EQ(acceptFit({c.width, c.height, sw, sh}), FitVerdict::Accepted);
        if (!crop) {
            ASSERT_FALSE(plan.isCut());
        }
        // A reduced picture still covers the screen both ways; proportions are kept to a pixel.
        if (plan.isReduced(w, h)) {
            ASSERT_TRUE(plan.reducedWidth >= sw && plan.reducedHeight >= sh);
            ASSERT_TRUE(plan.reducedWidth == sw || plan.reducedHeight == sh ||
                        (plan.isCut() && (std::abs(c.width - sw) <= 1 || std::abs(c.height - sh) <= 1)));
            ASSERT_NEAR(double(plan.reducedWidth) / plan.reducedHeight, double(w) / h,
                        2.0 / std::min(plan.reducedWidth, plan.reducedHeight) + double(w) / h / plan.reducedHeight);
        }
    }
}

TEST(PicturePlan, CentredCutHasTheScreensProportionsInTheMiddle)
{
    EXPECT_EQ(centredCut(1600, 900, 1280, 1024), (PictureRect{237, 0, 1125, 900}));
    EXPECT_EQ(centredCut(900, 1600, 1280, 1024), (PictureRect{0, 440, 900, 720}));
    EXPECT_EQ(centredCut(1280, 1024, 1280, 1024), (PictureRect{0, 0, 1280, 1024}));
    EXPECT_EQ(centredCut(5, 1, 1, 1000), (PictureRect{2, 0, 1, 1}));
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
