// Where the game goes in a window of any size: as it is when a layout row takes the window,
// else the largest game area at the smallest whole factor that fills the window, centred.
#include "puzzle/GamePlacement.h"
#include "puzzle/LayoutTable.h"

#include <gtest/gtest.h>

#include <random>

namespace tamri {
namespace {

struct PlacementCase {
    const char* name;
    Size client;
    std::optional<GamePlacement> expected;
};

class Placement : public ::testing::TestWithParam<PlacementCase> {};

TEST_P(Placement, FillsTheWindowAsFarAsARowAllows)
{
    EXPECT_EQ(placeGame(GetParam().client), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Windows, Placement,
    ::testing::Values(
        PlacementCase{"ARowTakesItAsItIs", {1024, 768}, GamePlacement{{1024, 768}, 1, {0, 0}}},
        PlacementCase{"TheLargestRowItself", {1899, 1559}, GamePlacement{{1899, 1559}, 1, {0, 0}}},
        // Maximised on the commonest screens: a little wider than the widest row of its height.
        PlacementCase{"Maximised1920", {1920, 1020}, GamePlacement{{1899, 1020}, 1, {10, 0}}},
        PlacementCase{"Maximised1366", {1366, 705}, GamePlacement{{1360, 705}, 1, {3, 0}}},
        // Twice the pixels: every game pixel a 2 x 2 block.
        PlacementCase{"Maximised2560", {2560, 1380}, GamePlacement{{1280, 690}, 2, {0, 0}}},
        PlacementCase{"FullScreen4K", {3840, 2160}, GamePlacement{{1899, 1080}, 2, {21, 0}}},
        // Nothing fills a long strip: the most it can cover, in its middle.
        PlacementCase{"WideStrip", {2000, 560}, GamePlacement{{800, 560}, 1, {600, 0}}},
        PlacementCase{"BelowTheSmallestLayout", {779, 600}, std::nullopt},
        PlacementCase{"TooLow", {1200, 539}, std::nullopt}),
    [](const auto& param) { return std::string(param.param.name); });

TEST(Placement, EveryPlacementHasALayoutRowAndStaysInsideTheWindow)
{
    std::mt19937 random(7);
    for (int i = 0; i < 5000; ++i) {
        const Size client{700 + int(random() % 4000), 500 + int(random() % 2400)};
        SCOPED_TRACE(::testing::Message() << client.cx << "x" << client.cy);
        const std::optional<GamePlacement> placed = placeGame(client);
        if (!placed) {
            ASSERT_TRUE(client.cx < kMinClientWidth || client.cy < kMinClientHeight);
            continue;
        }
        ASSERT_TRUE(findLayoutRow(placed->area.cx, placed->area.cy));
        ASSERT_GE(placed->origin.x, 0);
        ASSERT_GE(placed->origin.y, 0);
        ASSERT_LE(placed->origin.x + placed->factor * placed->area.cx, client.cx);
        ASSERT_LE(placed->origin.y + placed->factor * placed->area.cy, client.cy);
        // Wherever a row allows it, the game covers nine tenths of the width or of the height.
        ASSERT_TRUE(10 * placed->factor * placed->area.cx >= 9 * client.cx ||
                    10 * placed->factor * placed->area.cy >= 9 * client.cy || client.cy < 661);
    }
}

TEST(Placement, WindowPointsMapToTheGamePixelUnderThem)
{
    const GamePlacement placed{{1280, 690}, 2, {10, 4}};
    EXPECT_EQ(placed.toGame({10, 4}), (Point{0, 0}));
    EXPECT_EQ(placed.toGame({11, 5}), (Point{0, 0}));
    EXPECT_EQ(placed.toGame({12, 6}), (Point{1, 1}));
    EXPECT_EQ(placed.toGame({9, 3}), (Point{-1, -1})) << "left of the game, never pixel 0";
}

} // namespace
} // namespace tamri
