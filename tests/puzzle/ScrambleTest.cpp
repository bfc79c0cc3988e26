#include "puzzle/Scramble.h"

#include "puzzle/GameState.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>

namespace tamri {
namespace {

TEST(RandomGenerator, FollowsTheCRuntimeSequence)
{
    RandomGenerator random(1);
    for (const int expected : {41, 18467, 6334, 26500, 19169})
        EXPECT_EQ(random.next(), expected);
}

TEST(ShiftChance, TableIsSymmetricWithEqualMiddleRows)
{
    EXPECT_EQ(shiftChance(0, 1, kEasy), 60);
    EXPECT_EQ(shiftChance(10, 1, kXtra), 44);
    EXPECT_EQ(shiftChance(3, 4, kEasy), 66);
    EXPECT_EQ(shiftChance(7, 4, kMedium), 48);
    EXPECT_EQ(shiftChance(5, 5, kMedium), 64);
    EXPECT_EQ(shiftChance(6, 9, kHard), 8);
    EXPECT_EQ(shiftChance(4, 4, kXtra), 0);
    EXPECT_EQ(shiftChance(9, 4, kHard), 0) << "a stripe of 5 cells shifts by 3 at most";
    EXPECT_EQ(shiftChance(2, 1, 5), 0);
}

TEST(LeastMoves, IsTheShorterWayRound)
{
    const struct {
        int shift, length, moves;
    } cases[] = {{3, 5, 2}, {2, 5, 2}, {9, 11, 2}, {5, 11, 5}, {6, 11, 5}, {1, 3, 1}, {4, 9, 4}, {5, 9, 4}};
    for (const auto& c : cases)
        EXPECT_EQ(leastMovesForShift(c.shift, c.length), c.moves) << c.shift << " of " << c.length;
}

// Seed 1 at EASY, worked out from the draws: both passes are accepted at their first attempt
// (99 draws) with two stripes each, rows 8 and 9 by 9 and columns 5 by 6 and 8 by 9, so least
// moves 2 + 2 + 3 + 2. The orders then put row 8 first, row 9 at step 7, column 8 at step 9 and
// column 5 last.
TEST(Scramble, SeedOneAtEasy)
{
    RandomGenerator random(1);
    GameState state = newGameState(0);
    state.position.course.m_nMoves = 5;
    chooseScramble(state.position, state.ui.flags.m_nDifficulty, random);

    StripeTable rowShift{};
    rowShift[8] = 9;
    rowShift[9] = 9;
    StripeTable colShift{};
    colShift[5] = 6;
    colShift[8] = 9;
    EXPECT_EQ(state.position.board.m_anRowShift, rowShift);
    EXPECT_EQ(state.position.board.m_anColShift, colShift);
    EXPECT_EQ(state.position.scramble.m_nRowShifted, 2);
    EXPECT_EQ(state.position.scramble.m_nColShifted, 2);
    EXPECT_EQ(state.position.scramble.m_nLeastMoves, 9);
    EXPECT_EQ(state.position.course.m_nMoves, 0);

    applyScramble(state.position, random);
    const std::array<int, 13> rowOrder{5, 10, 8, 12, 3, 0, 7, 6, 2, 4, 1, 11, 9};
    const std::array<int, 13> colOrder{2, 9, 11, 0, 8, 3, 10, 6, 5, 7, 1, 12, 4};
    EXPECT_TRUE(std::equal(rowOrder.begin(), rowOrder.end(), state.position.scramble.m_anRowOrder.begin()));
    EXPECT_TRUE(std::equal(colOrder.begin(), colOrder.end(), state.position.scramble.m_anColOrder.begin()));

    const CellMap& shown = state.position.board.m_mapShown;
    EXPECT_EQ(shown[8][1], (CellRef{8, 10})) << "row 8 moved 9 cells up-left, wrapping";
    EXPECT_EQ(shown[8][5], (CellRef{5, 5})) << "column 5, applied last, covers row 8";
    EXPECT_EQ(shown[11][5], (CellRef{8, 3})) << "column 5 carries what row 8 put there";
    EXPECT_EQ(shown[8][8], (CellRef{6, 8}));
    EXPECT_EQ(shown[5][8], (CellRef{14, 8}));
    int moved = 0;
    for (int a = 0; a < kGridSize; ++a)
        for (int b = 0; b < kGridSize; ++b)
            moved += shown[a][b] != CellRef{a, b};
    EXPECT_EQ(moved, 38);
}

TEST(Scramble, ChoicesStayWithinTheLimitsOfEachDifficulty)
{
    const int fewest[] = {2, 4, 7, 2};
    const int most[] = {4, 6, 9, 4};
    for (int difficulty = kEasy; difficulty <= kXtra; ++difficulty) {
        for (std::uint32_t seed = 1; seed <= 300; ++seed) {
            SCOPED_TRACE(::testing::Message() << "difficulty " << difficulty << " seed " << seed);
            RandomGenerator random(seed);
            const ShiftChoice choice = chooseShifts(difficulty, random);
            int least = 0;
            for (const auto& [shifts, lengths, shifted, first] :
                 {std::tuple{choice.rowShift, kRowLen, choice.rowShifted, kFirstShiftableRow},
                  std::tuple{choice.colShift, kColLen, choice.colShifted, kFirstShiftableColumn}}) {
                EXPECT_GE(shifted, fewest[difficulty - 1]);
                EXPECT_LE(shifted, most[difficulty - 1]);
                EXPECT_EQ(shifted, std::count_if(shifts.begin(), shifts.end(), [](int s) { return s != 0; }));
                for (int i = 0; i < kGridSize; ++i) {
                    const int s = shifts[i];
                    if (i < first || i >= first + kShiftableStripes) {
                        EXPECT_EQ(s, 0) << i;
                        continue;
                    }
                    EXPECT_LE(s, lengths[i] - 2) << i;
                    if ((difficulty == kEasy || difficulty == kXtra) && lengths[i] == 11) {
                        EXPECT_TRUE(s < 4 || s > 6) << i;
                    }
                    least += s ? leastMovesForShift(s, lengths[i]) : 0;
                }
            }
            EXPECT_EQ(choice.leastMoves, least);
        }
    }
}

TEST(Scramble, OrdersArePermutationsAndZeroShiftsChangeNothing)
{
    RandomGenerator random(7);
    Position position;
    applyScramble(position, random);
    const ScrambleState& scramble = position.scramble;
    EXPECT_EQ(position.board.m_mapShown, identityMap());
    for (const StripeTable& order : {scramble.m_anRowOrder, scramble.m_anColOrder}) {
        std::array<int, 13> sorted{};
        std::copy_n(order.begin(), 13, sorted.begin());
        std::sort(sorted.begin(), sorted.end());
        std::array<int, 13> expected{};
        std::iota(expected.begin(), expected.end(), 0);
        EXPECT_EQ(sorted, expected);
    }
}

} // namespace
} // namespace tamri
