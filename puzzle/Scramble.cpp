/*
 * Makes a scramble in two stages that meet in the Position. First the shifts of rows and columns
 * are drawn and stored in the board, with the shown map left as it is; later applyScramble draws
 * the order of the stripes and turns the shown map by it. The second stage relies on the shifts of
 * the first. Both draw from the generator they are given, so for a seeded deal the number and
 * order of the draws decide the board.
 */
#include "puzzle/Scramble.h"

#include "puzzle/StripeRotation.h"

#include <algorithm>
#include <array>

namespace tamri {
namespace {

using Chances = std::array<std::array<int, 4>, 9>; // by shift 1..9, then difficulty 1..4

// The table is symmetric about its middle row, and its three middle rows (the stripes of
// 11 cells) are equal, so five rows describe all eleven.
constexpr std::array<Chances, 5> kChanceRows{{
    {{{60, 36, 12, 44}}},
    {{{26, 16, 8, 22}, {42, 28, 12, 33}, {26, 16, 8, 22}}},
    {{{10, 9, 8, 9}, {20, 15, 6, 17}, {60, 36, 8, 48}, {20, 15, 6, 17}, {10, 9, 8, 9}}},
    {{{6, 7, 8, 7}, {16, 11, 6, 13}, {48, 24, 6, 36}, {66, 48, 8, 60}, {48, 24, 6, 36},
      {16, 11, 6, 13}, {6, 7, 8, 7}}},
    {{{4, 6, 8, 5}, {12, 10, 8, 11}, {48, 27, 6, 32}, {0, 32, 7, 0}, {0, 64, 8, 0}, {0, 32, 7, 0},
      {48, 27, 6, 32}, {12, 10, 8, 11}, {4, 6, 8, 5}}},
}};

constexpr std::array<int, 4> kFewestShifted{2, 4, 7, 2};
constexpr std::array<int, 4> kMostShifted{4, 6, 9, 4};

struct PassResult {
    StripeTable shifts{};
    int shifted = 0;
    int moves = 0;
};

// Tries shifts 1 to 9 on each stripe and keeps the first that hits, so a larger shift gets its
// chance only after the smaller ones missed. A pass with too few or too many shifted stripes is
// thrown away whole. The difficulty must already be 1..4, since it indexes the limits.
PassResult stripePass(const StripeTable& movableLength, int offset, int difficulty, RandomGenerator& random)
{
    for (;;) {
        PassResult pass;
        for (int r = 0; r < kShiftableStripes; ++r) {
            const int stripe = r + offset;
            for (int s = 1; s <= 9; ++s) {
                const int n = shiftChance(r, s, difficulty);
                // A zero chance is ruled out before the remainder, which would divide by zero, and
                // it uses up no draw.
                if (n <= 0 || n >= 100 || random.next() % n != 0)
                    continue;
                pass.shifts[stripe] = s;
                ++pass.shifted;
                pass.moves += leastMovesForShift(s, movableLength[stripe]);
                break;
            }
        }
        if (pass.shifted >= kFewestShifted[difficulty - 1] && pass.shifted <= kMostShifted[difficulty - 1])
            return pass;
    }
}

// Draws a random arrangement of 0..12, the order in which stripes are applied.
void drawOrder(StripeTable& order, RandomGenerator& random)
{
    StripeTable pool{};
    for (int k = 0; k < kGridSize; ++k) {
        pool[k] = k;
        order[k] = k;
    }
    int left = 13;
    for (int k = 0; k < 12; ++k) {
        const int t = random.next() % left;
        order[k] = pool[t];
        // Closes the gap so that no stripe is drawn twice: taking t = 2 from 0, 1, 2, 3... leaves
        // 0, 1, 3... The stale last entry lies beyond the reach of the next draw.
        std::copy(pool.begin() + t + 1, pool.begin() + 13, pool.begin() + t);
        --left;
    }
    order[12] = pool[0];
}

} // namespace

int shiftChance(int r, int s, int difficulty)
{
    if (r < 0 || r >= kShiftableStripes || s < 1 || s > 9 || difficulty < kEasy || difficulty > kXtra)
        return 0;
    // Folds the eleven rows onto five: r = 8 gives min(8, 2, 4) = 2, the same row as r = 2.
    const int row = std::min({r, kShiftableStripes - 1 - r, 4});
    return kChanceRows[row][s - 1][difficulty - 1];
}

int leastMovesForShift(int shift, int movableLength)
{
    // With 10 cells, shift 5 stays 5 (4 > 4 fails), while shift 6 becomes 10 - 6 = 4.
    return shift - 1 > (movableLength - 2) / 2 ? movableLength - shift : shift;
}

ShiftChoice chooseShifts(int difficulty, RandomGenerator& random)
{
    // The difficulty comes from the button, which cycles 1..4; anything else plays as EASY.
    if (difficulty < kEasy || difficulty > kXtra)
        difficulty = kEasy;
    // resumeGame repeats these draws from a named deal's seed to reach those of the order, so a
    // change in their number changes the board it deals.
    const PassResult rows = stripePass(kRowLen, kFirstShiftableRow, difficulty, random);
    const PassResult columns = stripePass(kColLen, kFirstShiftableColumn, difficulty, random);
    return {rows.shifts,   columns.shifts, rows.shifted, columns.shifted,
            rows.moves,    columns.moves,  rows.moves + columns.moves};
}

void chooseScramble(Position& position, int difficulty, RandomGenerator& random)
{
    const ShiftChoice choice = chooseShifts(difficulty, random);
    position.board.m_anRowShift = choice.rowShift;
    position.board.m_anColShift = choice.colShift;
    position.scramble.m_nRowShifted = choice.rowShifted;
    position.scramble.m_nColShifted = choice.colShifted;
    position.scramble.m_nLeastMoves = choice.leastMoves;
    position.facts.difficulty = difficulty;
    position.course.m_nMoves = 0;
}

std::vector<StripeId> scrambleSequence(const ScrambleState& scramble)
{
    std::vector<StripeId> sequence;
    for (int k = 0; k < 13; ++k) {
        // The offsets turn 0..12 into rows 3..15 and columns 1..13. The outermost stripe at either
        // end is never given a shift by stripePass.
        sequence.push_back({StripeKind::Row, scramble.m_anRowOrder[k] + 3});
        sequence.push_back({StripeKind::Column, scramble.m_anColOrder[k] + 1});
    }
    return sequence;
}

void showScramble(BoardPosition& board, const ScrambleState& scramble)
{
    // Starting from the identity keeps a repeated call from adding the shifts twice.
    board.m_mapShown = identityMap();
    for (const StripeId stripe : scrambleSequence(scramble)) {
        const StripeTable& shifts = stripe.kind == StripeKind::Row ? board.m_anRowShift : board.m_anColShift;
        rotateStripe(board.m_mapShown, stripe, shifts[stripe.index]);
    }
}

void applyScramble(Position& position, RandomGenerator& random)
{
    drawOrder(position.scramble.m_anRowOrder, random);
    drawOrder(position.scramble.m_anColOrder, random);
    showScramble(position.board, position.scramble);
}

} // namespace tamri
