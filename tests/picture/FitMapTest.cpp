// Stage 2 of the fit: the map builder on the documented examples and its invariants.
#include "picture/Fit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

namespace tamri {
namespace {

struct Built {
    std::vector<std::int32_t> map;
    int passes;
};

Built build(std::int32_t n, std::int32_t t)
{
    Built b{std::vector<std::int32_t>(std::size_t(n)), 0};
    b.passes = buildFitMap(n, t, b.map);
    return b;
}

std::vector<std::int32_t> zeros(const std::vector<std::int32_t>& map)
{
    std::vector<std::int32_t> at;
    for (std::size_t i = 0; i < map.size(); ++i)
        if (map[i] == 0)
            at.push_back(static_cast<std::int32_t>(i));
    return at;
}

struct MapCase {
    const char* name;
    std::int32_t n;
    std::int32_t t;
    std::vector<std::int32_t> marked;
    int passes;
};

class WorkedMaps : public ::testing::TestWithParam<MapCase> {};

TEST_P(WorkedMaps, MarkTheDocumentedEntries)
{
    const MapCase& c = GetParam();
    const Built b = build(c.n, c.t);
    EXPECT_EQ(zeros(b.map), c.marked);
    EXPECT_EQ(b.passes, c.passes);
}

INSTANTIATE_TEST_SUITE_P(
    Examples, WorkedMaps,
    ::testing::Values(
        // Columns 20 -> 16: A 4, B 5, centre 10; marks 10, 6, 14, then 1 at offset 9.
        MapCase{"columns20to16", 20, 16, {1, 6, 10, 14}, 1},
        // Rows 12 -> 15 (insert map, n 15): A 4, B 5, centre 7; marks 7, 3, 11.
        MapCase{"rows12to15", 15, 12, {3, 7, 11}, 1},
        // Columns 409 -> 407: passes 1 and 2 mark only 204; pass 3 (A 203) marks 204 and 1.
        MapCase{"columns409to407", 409, 407, {1, 204}, 3},
        // d = 1: only the centre.
        MapCase{"dOneOdd", 101, 100, {50}, 1}, MapCase{"dOneEven", 100, 99, {50}, 1}),
    [](const auto& p) { return std::string(p.param.name); });

TEST(FitMap, Columns432To400NeedASecondPass)
{
    const Built b = build(432, 400);
    EXPECT_EQ(b.passes, 2);
    EXPECT_EQ(std::count(b.map.begin(), b.map.end(), 1), 400);
}

// A 960 x 900 picture on a 1280 x 800 screen.
TEST(FitMap, Picture960x900OnScreen1280x800)
{
    const Built columns = build(1280, 960); // insert map, A 3, B 4
    EXPECT_EQ(columns.passes, 1);
    const auto inserted = zeros(columns.map);
    ASSERT_EQ(inserted.size(), 320u);
    EXPECT_EQ(inserted.front(), 80);
    EXPECT_EQ(inserted.back(), 1196);

    const Built rows = build(900, 800); // keep map, A 8, B 9
    EXPECT_EQ(rows.passes, 1);
    const auto dropped = zeros(rows.map);
    ASSERT_EQ(dropped.size(), 100u);
    EXPECT_EQ(dropped.front(), 25);
    EXPECT_EQ(dropped.back(), 866);

    FitMaps maps;
    ASSERT_TRUE(buildFitMaps({960, 900, 1280, 800}, maps));
    EXPECT_EQ(maps.m_arrColInsert, columns.map);
    EXPECT_EQ(maps.m_arrRowKeep, rows.map);
    // The maps the picture does not need are all 1s.
    EXPECT_EQ(zeros(maps.m_arrColKeep).size(), 0u);
    EXPECT_EQ(zeros(maps.m_arrRowInsert).size(), 0u);
}

TEST(FitMap, UnusableArgumentsBuildNothingAndTouchNothingOutside)
{
    std::vector<std::int32_t> map(10, 7);
    EXPECT_EQ(buildFitMap(10, 10, map), 0);
    EXPECT_EQ(buildFitMap(10, 0, map), 0);
    EXPECT_EQ(buildFitMap(11, 5, map), 0); // map shorter than n
    EXPECT_EQ(std::count(map.begin(), map.end(), 1), 10);
}

TEST(FitMap, EqualSizesNeedNoMap)
{
    FitMaps maps;
    ASSERT_TRUE(buildFitMaps({640, 480, 640, 480}, maps));
    for (const auto* map :
         {&maps.m_arrRowKeep, &maps.m_arrColKeep, &maps.m_arrRowInsert, &maps.m_arrColInsert})
        EXPECT_EQ(zeros(*map).size(), 0u);
}

// The maps have an entry for every row and column of the picture and the screen (not a fixed
// 1900: a 4800-wide picture is accepted on a wide enough screen).
TEST(FitMap, MapsAreSizedFromThePictureAndTheScreen)
{
    FitMaps maps;
    ASSERT_TRUE(buildFitMaps({4800, 1000, 3700, 1300}, maps));
    EXPECT_EQ(maps.m_arrColKeep.size(), 4800u);
    EXPECT_EQ(maps.m_arrColInsert.size(), 4800u);
    EXPECT_EQ(maps.m_arrRowKeep.size(), 1300u);
    EXPECT_EQ(maps.m_arrRowInsert.size(), 1300u);
    EXPECT_EQ(std::count(maps.m_arrColKeep.begin(), maps.m_arrColKeep.end(), 1), 3700);
    EXPECT_EQ(std::count(maps.m_arrRowInsert.begin(), maps.m_arrRowInsert.end(), 1), 1000);
}

// The invariants over seeded random accepted size pairs, up to the largest sides
// (every accepted pair, 13.8 million of them, was also checked once outside the test suite).
TEST(FitMap, InvariantsHoldForAcceptedSizes)
{
    std::mt19937 random(2024);
    int checked = 0;
    while (checked < 3000) {
        const bool width = random() % 2 == 0;
        const std::int32_t lo = width ? 50 : 40, hi = width ? 4800 : 4000;
        const std::int32_t side = lo + std::int32_t(random() % std::uint32_t(hi - lo + 1));
        const std::int32_t screen =
            side * 3 / 4 + std::int32_t(random() % std::uint32_t(side * 2 / 3 + 1));
        const FitSize size =
            width ? FitSize{side, 100, screen, 100} : FitSize{100, side, 100, screen};
        if (screen == side || acceptFit(size) != FitVerdict::Accepted)
            continue;
        ++checked;
        const std::int32_t n = std::max(side, screen), t = std::min(side, screen);
        const Built b = build(n, t);
        SCOPED_TRACE("n " + std::to_string(n) + " t " + std::to_string(t));
        ASSERT_GE(b.passes, 1);
        ASSERT_LE(b.passes, 3);
        ASSERT_EQ(std::count(b.map.begin(), b.map.end(), 1), t);
        if (screen > side) { // an insert map
            ASSERT_EQ(b.map.front(), 1);
            ASSERT_EQ(b.map.back(), 1);
            for (std::size_t i = 1; i < b.map.size(); ++i)
                ASSERT_FALSE(b.map[i] == 0 && b.map[i - 1] == 0) << "adjacent inserts at " << i;
        }
    }
}

} // namespace
} // namespace tamri
