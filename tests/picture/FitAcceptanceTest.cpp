// Stage 1 of the fit: the acceptance test, on the documented table and edge cases.
#include "picture/Fit.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>

namespace tamri {
namespace {

// The accepted picture sides for some screen sides, both ends and one beyond.
struct SideRange {
    const char* name;
    bool width; // else height
    std::int32_t screenSide;
    std::int32_t lowest;
    std::int32_t highest;
};

class AcceptedSides : public ::testing::TestWithParam<SideRange> {};

FitVerdict verdictForSide(const SideRange& c, std::int32_t pictureSide)
{
    // The other side fits exactly, so only this side decides.
    return c.width ? acceptFit({pictureSide, 500, c.screenSide, 500})
                   : acceptFit({800, pictureSide, 800, c.screenSide});
}

TEST_P(AcceptedSides, AcceptBothEndsAndRefuseOneBeyond)
{
    const SideRange& c = GetParam();
    EXPECT_EQ(verdictForSide(c, c.lowest - 1), FitVerdict::TooSmall);
    EXPECT_EQ(verdictForSide(c, c.lowest), FitVerdict::Accepted);
    EXPECT_EQ(verdictForSide(c, c.screenSide), FitVerdict::Accepted);
    EXPECT_EQ(verdictForSide(c, c.highest), FitVerdict::Accepted);
    EXPECT_EQ(verdictForSide(c, c.highest + 1), FitVerdict::TooBig);
}

INSTANTIATE_TEST_SUITE_P(ScreenSides, AcceptedSides,
                         ::testing::Values(SideRange{"wide800", true, 800, 598, 1210},
                                           SideRange{"wide1280", true, 1280, 956, 1936},
                                           SideRange{"wide1899", true, 1899, 1419, 2872},
                                           SideRange{"high600", false, 600, 436, 963},
                                           SideRange{"high1020", false, 1020, 741, 1638},
                                           SideRange{"high1559", false, 1559, 1132, 2503}),
                         [](const auto& p) { return std::string(p.param.name); });

struct VerdictCase {
    const char* name;
    FitSize size;
    FitVerdict expected;
};

class AcceptanceEdges : public ::testing::TestWithParam<VerdictCase> {};

TEST_P(AcceptanceEdges, GivesTheDocumentedVerdict)
{
    EXPECT_EQ(acceptFit(GetParam().size), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Edges, AcceptanceEdges,
    ::testing::Values(
        VerdictCase{"equalSizes", {1280, 800, 1280, 800}, FitVerdict::Accepted},
        VerdictCase{"width960OnScreen1285Ratio30", {960, 800, 1285, 800}, FitVerdict::Accepted},
        VerdictCase{"width960OnScreen1286Ratio29", {960, 800, 1286, 800}, FitVerdict::TooSmall},
        VerdictCase{"width1549OnScreen1024Ratio30", {1549, 768, 1024, 768}, FitVerdict::Accepted},
        VerdictCase{"width1550OnScreen1024Ratio29", {1550, 768, 1024, 768}, FitVerdict::TooBig},
        VerdictCase{"height1233OnScreen768Ratio27", {1024, 1233, 1024, 768}, FitVerdict::Accepted},
        VerdictCase{"height1234OnScreen768", {1024, 1234, 1024, 768}, FitVerdict::TooBig},
        // Width ratio exactly 30 on the stretch, height ratio 90.
        VerdictCase{"picture960x900OnScreen1280x800", {960, 900, 1280, 800}, FitVerdict::Accepted},
        // The first failing test decides.
        VerdictCase{"tooWideAndTooShortIsTooBig", {2000, 300, 1280, 800}, FitVerdict::TooBig},
        VerdictCase{"tooHighAndTooNarrowIsTooBig", {500, 2000, 1280, 800}, FitVerdict::TooBig},
        VerdictCase{"tooNarrowAndTooLowIsTooSmall", {500, 300, 1280, 800}, FitVerdict::TooSmall},
        // The stretch tests divide the picture side, not the screen side.
        VerdictCase{"stretchDividesThePictureSide", {600, 800, 805, 800}, FitVerdict::TooSmall},
        // A screen size never written (0) answers too big, and no value overflows.
        VerdictCase{"screenNotYetPainted", {960, 900, 0, 0}, FitVerdict::TooBig},
        VerdictCase{"negativeScreen", {960, 900, INT_MIN, INT_MIN}, FitVerdict::TooBig},
        VerdictCase{"hugeScreen", {960, 900, INT_MAX, INT_MAX}, FitVerdict::TooSmall},
        VerdictCase{"hugePicture", {INT_MAX, INT_MAX, 1280, 800}, FitVerdict::TooBig}),
    [](const auto& p) { return std::string(p.param.name); });

} // namespace
} // namespace tamri
