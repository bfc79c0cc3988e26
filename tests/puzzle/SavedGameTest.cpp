// A game in progress saved and put back: the board, the scramble, the counts and the clock come
// back exactly, and a saved game no play could have made is refused before it reaches the board.
#include "puzzle/SavedGame.h"

#include "puzzle/Difficulty.h"
#include "puzzle/Scramble.h"
#include "puzzle/StripeMoves.h"
#include "tests/support/GamesInProgress.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace tamri {
namespace {

using test::makeMove;
using test::playAt;
using test::previewAt;

constexpr Seconds kStart = test::kGameStart;
const std::vector<StripeMove>& kMoves = test::sampleMoves();

struct RoundTrip {
    const char* name;
    std::function<GameState()> make;
};

class SavedGameRoundTrip : public ::testing::TestWithParam<RoundTrip> {};

TEST_P(SavedGameRoundTrip, ComesBackAsItWasAndPlaysOnAlike)
{
    GameState before = GetParam().make();
    const Seconds saved = kStart + 75;
    const std::optional<SavedGame> game = saveGame(before, saved);
    ASSERT_TRUE(game);
    EXPECT_EQ(checkSavedGame(*game), "");

    // Another run: another generator, another start, the clock past the save.
    GameState after = newGameState(kStart + 5000);
    after.ui.flags.m_nDifficulty = kEasy;
    const Seconds resumed = kStart + 9000;
    RandomGenerator afterRandom(777);
    resumeGame(after, *game, afterRandom, resumed);

    if (before.position.course.m_bPreviewTimer) {
        // The tick that never came: the same shifts onto the board, by the same rule.
        RandomGenerator beforeRandom(777);
        applyScramble(before.position, beforeRandom);
        before.screen.painted = before.position.board.m_mapShown;
        before.position.course.m_bGameOn = true;
        before.position.facts.hints = before.position.facts.hintMoves = 0;
        EXPECT_EQ(after.position.course.m_nMoves, 0);
        EXPECT_EQ(after.position.facts.startedAt, resumed);
    } else {
        EXPECT_EQ(after.position.course.m_nMoves, before.position.course.m_nMoves);
        EXPECT_EQ(resumed - after.position.facts.startedAt, saved - before.position.facts.startedAt)
            << "the clock goes on from where it stopped";
    }
    EXPECT_TRUE(after.position.course.m_bGameOn);
    EXPECT_FALSE(after.position.course.m_bPreviewTimer);
    EXPECT_EQ(after.ui.flags.m_bHelpShown, before.ui.flags.m_bHelpShown && before.position.course.m_bGameOn);
    EXPECT_EQ(after.ui.flags.m_nHelpPage, game->helpPage);
    EXPECT_EQ(after.position.board.m_mapShown, before.position.board.m_mapShown);
    EXPECT_EQ(after.screen.painted, before.screen.painted) << "the screen as it was left";
    EXPECT_EQ(after.position.board.m_anRowShift, before.position.board.m_anRowShift);
    EXPECT_EQ(after.position.board.m_anColShift, before.position.board.m_anColShift);
    EXPECT_EQ(after.position.facts.difficulty, before.position.facts.difficulty);
    EXPECT_EQ(after.position.scramble.m_nLeastMoves, before.position.scramble.m_nLeastMoves);
    EXPECT_EQ(after.ui.flags.m_nDifficulty, before.position.facts.difficulty) << "the title's difficulty";
    EXPECT_EQ(after.position.facts.peeks, before.position.facts.peeks);
    EXPECT_EQ(after.position.facts.hints, before.position.facts.hints);
    EXPECT_EQ(after.position.facts.hintMoves, before.position.facts.hintMoves);
    if (game->inPreview())
        before.history = startHistory(before.position);
    EXPECT_EQ(after.history, before.history);

    // The same moves after it give the same boards, at XTRA too where the order of moves counts,
    // and so does taking back every move, those before the save too.
    for (const StripeMove& move : kMoves) {
        makeMove(before, move);
        makeMove(after, move);
        ASSERT_EQ(after.position.board.m_mapShown, before.position.board.m_mapShown);
        ASSERT_EQ(after.screen.painted, before.screen.painted);
    }
    while (undoMove(before.position, before.history)) {
        ASSERT_TRUE(undoMove(after.position, after.history));
        ASSERT_EQ(after.position.board, before.position.board);
    }
    EXPECT_EQ(undoMove(after.position, after.history), std::nullopt);
    EXPECT_EQ(after.position.board, before.position.board);
}

INSTANTIATE_TEST_SUITE_P(
    States, SavedGameRoundTrip,
    ::testing::Values(
        RoundTrip{"PreviewEasy", [] { return previewAt(kEasy, 3); }},
        RoundTrip{"PreviewXtra", [] { return previewAt(kXtra, 4); }},
        RoundTrip{"PlayEasy", [] { return playAt(kEasy, 5, 3); }},
        RoundTrip{"PlayMedium", [] { return playAt(kMedium, 6, 4); }},
        RoundTrip{"PlayHard", [] { return playAt(kHard, 7, 5); }},
        RoundTrip{"PlayXtraNoMoveYet", [] { return playAt(kXtra, 8, 0); }},
        RoundTrip{"PlayXtraAfterMoves", [] { return playAt(kXtra, 9, 5); }},
        RoundTrip{"InstructionsPageTwoOverAGame",
                  [] {
                      GameState state = playAt(kHard, 10, 2);
                      state.ui.flags.m_bHelpShown = true;
                      state.ui.flags.m_nHelpPage = 1;
                      state.position.facts.peeks = 3;
                      return state;
                  }},
        RoundTrip{"HintsTakenAndMovesTakenBack",
                  [] {
                      GameState state = playAt(kMedium, 18, 5);
                      state.position.facts.hints = 4;
                      state.position.facts.hintMoves = 2;
                      undoMove(state.position, state.history);
                      return state;
                  }},
        RoundTrip{"HintsInAPreviewAreNone",
                  [] {
                      GameState state = previewAt(kHard, 19);
                      state.position.facts.hints = 4;
                      return state;
                  }}),
    [](const ::testing::TestParamInfo<RoundTrip>& each) { return std::string(each.param.name); });

TEST(SavedGame, NothingIsSavedWithoutAGameUnderWay)
{
    GameState home = newGameState(kStart);
    EXPECT_FALSE(saveGame(home, kStart)) << "the home page";

    GameState closing = playAt(kEasy, 11, 1);
    closing.ui.summaryUnderWay = true;
    EXPECT_FALSE(saveGame(closing, kStart)) << "a game whose summary is under way has ended";

    GameState refused = previewAt(kEasy, 12);
    refused.ui.flags.m_nLoadStatus = LoadStatus::TooBig;
    EXPECT_FALSE(saveGame(refused, kStart)) << "a refused picture's preview never starts";

    GameState refusedOverGame = playAt(kEasy, 13, 1);
    refusedOverGame.ui.flags.m_nLoadStatus = LoadStatus::TooBig;
    EXPECT_TRUE(saveGame(refusedOverGame, kStart)) << "the game behind a refusal goes on";

    // A new picture opened during a game: its preview has drawn a new scramble over the old board.
    GameState previewOverGame = playAt(kEasy, 17, 2);
    previewOverGame.position.course.m_bPreviewTimer = true;
    const std::optional<SavedGame> saved = saveGame(previewOverGame, kStart);
    ASSERT_TRUE(saved);
    EXPECT_TRUE(saved->inPreview());
    EXPECT_EQ(saved->position.board.m_mapShown, identityMap()) << "the old game's board is none of it";
    EXPECT_EQ(saved->history, MoveHistory{}) << "nor are its moves";
    EXPECT_EQ(checkSavedGame(*saved), "");
}

TEST(SavedGame, OnlyTheClockDoesNotMakeANewPosition)
{
    const GameState state = playAt(kMedium, 14, 2);
    const SavedGame early = *saveGame(state, kStart + 10);
    const SavedGame late = *saveGame(state, kStart + 99);
    EXPECT_TRUE(samePosition(early, late));
    GameState moved = state;
    makeMove(moved, kMoves[0]);
    EXPECT_FALSE(samePosition(early, *saveGame(moved, kStart + 10)));
}

struct Damage {
    const char* name;
    std::function<void(SavedGame&)> apply;
};

TEST(SavedGame, RefusesWhatNoPlayCouldHaveMade)
{
    const SavedGame good = *saveGame(playAt(kXtra, 15, 3), kStart + 20);
    ASSERT_EQ(checkSavedGame(good), "");
    ASSERT_EQ(good.history.done.size(), 3u);
    SavedGame helped = good;
    helped.position.facts.hints = helped.position.facts.hintMoves = 2;
    EXPECT_EQ(checkSavedGame(helped), "") << "every hint may have made its move";
    const Damage damages[] = {
        {"difficulty 0", [](SavedGame& g) { g.position.facts.difficulty = 0; }},
        {"difficulty 5", [](SavedGame& g) { g.position.facts.difficulty = 5; }},
        {"negative moves", [](SavedGame& g) { g.position.course.m_nMoves = -1; }},
        {"negative time", [](SavedGame& g) { g.seconds = -5; }},
        {"twelve stripes shifted", [](SavedGame& g) { g.position.scramble.m_nRowShifted = 12; }},
        {"a third help page", [](SavedGame& g) { g.helpPage = 2; }},
        {"a shift past the stripe", [](SavedGame& g) { g.position.board.m_anRowShift[8] = kRowLen[8]; }},
        {"a negative shift", [](SavedGame& g) { g.position.board.m_anColShift[5] = -1; }},
        {"a shift on a stripe that never turns", [](SavedGame& g) { g.position.board.m_anRowShift[3] = 1; }},
        {"an order with a stripe twice", [](SavedGame& g) { g.position.scramble.m_anRowOrder[0] = g.position.scramble.m_anRowOrder[1]; }},
        {"an order past the stripes", [](SavedGame& g) { g.position.scramble.m_anColOrder[2] = 13; }},
        {"a cell off the board moved", [](SavedGame& g) { g.position.board.m_mapShown[0][0] = {8, 8}; }},
        {"a cell shown twice", [](SavedGame& g) { g.position.board.m_mapShown[8][8] = g.position.board.m_mapShown[8][9]; }},
        {"a position showing no cell", [](SavedGame& g) { g.position.board.m_mapShown[8][8] = {0, 0}; }},
        {"a cell out of the grid", [](SavedGame& g) { g.position.board.m_mapShown[8][8] = {25, -1}; }},
        {"a cell painted off the board", [](SavedGame& g) { g.painted[8][8] = {0, 0}; }},
        {"a board already solved", [](SavedGame& g) { g.position.board.m_mapShown = identityMap(); }},
        {"negative hints", [](SavedGame& g) { g.position.facts.hints = -1; }},
        {"negative hint moves", [](SavedGame& g) { g.position.facts.hintMoves = -1; }},
        {"more hint moves than hints",
         [](SavedGame& g) {
             g.position.facts.hints = 2;
             g.position.facts.hintMoves = 3;
         }},
        {"a move of a row that never turns", [](SavedGame& g) { g.history.done[0] = {{StripeKind::Row, 3}, 1}; }},
        {"a move of a column past those that turn", [](SavedGame& g) { g.history.done[1] = {{StripeKind::Column, 13}, -1}; }},
        {"a move of no cell", [](SavedGame& g) { g.history.done[2].direction = 0; }},
        {"a move of two cells", [](SavedGame& g) { g.history.done[0].direction = 2; }},
        {"an undone move of a negative stripe", [](SavedGame& g) { g.history.undone.push_back({{StripeKind::Column, -1}, 1}); }},
        {"a preview showing a board",
         [](SavedGame& g) {
             g.position.course.m_bPreviewTimer = true;
             std::swap(g.position.board.m_mapShown[8][8], g.position.board.m_mapShown[8][9]);
         }},
    };
    for (const Damage& damage : damages) {
        SavedGame game = good;
        damage.apply(game);
        EXPECT_NE(checkSavedGame(game), "") << damage.name;
    }
}

TEST(SavedGame, AnAbandonedGameCountsAsPlayedNotSolved)
{
    SavedGame game = *saveGame(playAt(kHard, 16, 4), kStart + 42);
    game.position.facts.peeks = 2;
    game.position.facts.hints = 3;
    game.position.facts.hintMoves = 1;
    const FinishedGame finished = abandonedGame(game);
    EXPECT_EQ(finished.difficulty, kHard);
    EXPECT_FALSE(finished.solved);
    EXPECT_EQ(finished.score, 0);
    EXPECT_EQ(finished.moves, 4);
    EXPECT_EQ(finished.seconds, 42);
    EXPECT_EQ(finished.peeks, 2);
    EXPECT_EQ(finished.hints, 3);
    EXPECT_EQ(finished.hintMoves, 1);
}

} // namespace
} // namespace tamri
