// What the game tells a player about picture sizes: the range a game area takes, and the sample
// size that fits it best.
#include "picture/SampleFit.h"

#include "picture/Fit.h"

#include <gtest/gtest.h>

namespace tamri {
namespace {

bool takes(Size picture, Size screen)
{
    return acceptFit({picture.cx, picture.cy, screen.cx, screen.cy}) == FitVerdict::Accepted;
}

TEST(PictureSizes, TheRangeEndsWhereTheFitStopsTakingPictures)
{
    for (const Size screen : {Size{1024, 768}, Size{1280, 1020}, Size{1899, 1040}, Size{780, 541}}) {
        const PictureSizeRange range = acceptedPictureSizes(screen);
        SCOPED_TRACE(::testing::Message() << screen.cx << "x" << screen.cy);
        EXPECT_TRUE(takes({range.smallest.cx, screen.cy}, screen));
        EXPECT_TRUE(takes({range.largest.cx, screen.cy}, screen));
        EXPECT_FALSE(takes({range.smallest.cx - 1, screen.cy}, screen));
        EXPECT_FALSE(takes({range.largest.cx + 1, screen.cy}, screen));
        EXPECT_TRUE(takes({screen.cx, range.smallest.cy}, screen));
        EXPECT_TRUE(takes({screen.cx, range.largest.cy}, screen));
        EXPECT_FALSE(takes({screen.cx, range.smallest.cy - 1}, screen));
        EXPECT_FALSE(takes({screen.cx, range.largest.cy + 1}, screen));
    }
}

TEST(PictureSizes, TheSampleThatFitsBestIsTheNearestTaken)
{
    const struct {
        Size screen;
        std::optional<Size> sample;
    } cases[] = {
        {{1024, 768}, Size{1024, 768}},   {{1899, 1040}, Size{1920, 1080}}, {{1280, 1020}, Size{1280, 1024}},
        {{1360, 705}, Size{1366, 768}},   {{1600, 1200}, Size{1600, 1200}}, {{1274, 940}, Size{1280, 1024}},
        {{800, 600}, Size{800, 600}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(bestSampleSize(c.screen), c.sample) << c.screen.cx << "x" << c.screen.cy;
        if (c.sample) {
            EXPECT_TRUE(takes(*c.sample, c.screen));
        }
    }
}

} // namespace
} // namespace tamri
