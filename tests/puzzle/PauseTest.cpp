// A game paused when its controller goes: the clock stops and nothing is left held; the next
// input from any device only ends the pause; the saved game keeps it; and the time a solve took
// leaves the pause out.
#include "puzzle/Dispatch.h"
#include "puzzle/Pause.h"
#include "puzzle/SavedGame.h"

#include "PuzzleFakes.h"
#include "ScrambledGames.h"

#include <gtest/gtest.h>

namespace tamri {
namespace {

using testing::FakeClock;

// A seeded game just scrambled at 1000 s, on the screen of the 1280 x 1024 layout.
GameState gameInPlay()
{
    // The course flags are not touched here; they come with the scrambled position assigned below.
    GameState state = newGameState(0);
    state.screen.layout.m_bLayoutDone = true;
    state.screen.layout.m_rcClient = {0, 0, 1280, 1000};
    placeGrid(state.screen.board, 72, 104, 57);
    state.position = testing::scrambledGame(kMedium, 7);
    // The facts are filled in after the scrambled game is assigned, since that assignment replaces
    // the whole position, and before the history starts, so that its first entry already holds
    // them.
    state.position.facts.difficulty = kMedium;
    state.position.facts.startedAt = 1000;
    state.history = startHistory(state.position);
    state.screen.painted = state.position.board.m_mapShown;
    return state;
}

// One player's inputs go through dispatch with one clock and one random generator, so a test
// covers the same route for each kind of input. Tests move time on by setting the clock by hand.
struct Player {
    FakeClock clock;
    RandomGenerator random{1};
    InputOutcome give(GameState& state, const Input& input) { return dispatch(state, input, clock, random); }
};

// Each kind of input gets a fresh game on the same timeline: start at 1000, pause at 1100, resume
// at 5000. A look is under way when the pause comes, so the test also shows that pausing ends it.
TEST(Pause, StopsTheClockAndTheNextInputOfAnyKindOnlyGoesOn)
{
    const struct {
        const char* name;
        Input input;
    } resumers[] = {
        {"a turn key", Input::keyPress(GameKey::TurnRowUpLeft)},
        {"a hint", Input::keyPress(GameKey::Hint)},
        {"a press", Input::press(Point{300, 300})},
        {"a release", Input::release(Point{300, 300})},
        {"a look", Input::peekStart()},
        {"Escape", Input::keyPress(GameKey::Escape)},
    };
    for (const auto& r : resumers) {
        SCOPED_TRACE(r.name);
        Player p;
        GameState state = gameInPlay();
        p.clock.time = 1100;
        p.give(state, Input::peekStart());
        ASSERT_TRUE(state.ui.aids.peeking);

        EXPECT_TRUE(p.give(state, Input::pause()).describe);
        EXPECT_TRUE(gamePaused(state.position));
        EXPECT_FALSE(state.ui.aids.peeking) << "no look is left on";
        p.clock.time = 5000;
        EXPECT_EQ(secondsPlayed(state.position, p.clock.now()), 100) << "the clock stopped at the pause";

        // This copy is taken while paused, and only board and course are compared with it. The
        // facts are left out because ending the pause changes them.
        const Position paused = state.position;
        const InputOutcome out = p.give(state, r.input);
        EXPECT_TRUE(out.describe);
        EXPECT_FALSE(out.turned);
        EXPECT_FALSE(gamePaused(state.position));
        EXPECT_EQ(state.position.board, paused.board) << "the input that ends a pause does nothing else";
        EXPECT_EQ(state.position.course, paused.course);
        EXPECT_FALSE(state.ui.aids.peeking);
        EXPECT_EQ(state.ui.aids.hint.level, 0);
        // The 100 s before the pause plus the 30 s since 5000 give 130; the 3900 s between count
        // for nothing.
        p.clock.time = 5030;
        EXPECT_EQ(secondsPlayed(state.position, p.clock.now()), 130) << "and goes on from there";
    }
}

// The home page goes through dispatch, while the other cases call pauseGame directly to read its
// answer. Each of them starts from a game that could pause and changes one thing.
TEST(Pause, OnlyABoardInPlayPauses)
{
    Player p;
    GameState home = newGameState(0);
    home.screen.layout.m_bLayoutDone = true;
    EXPECT_FALSE(p.give(home, Input::pause()).describe);
    EXPECT_FALSE(gamePaused(home.position));

    GameState preview = gameInPlay();
    preview.position.course.m_bPreviewTimer = true;
    EXPECT_FALSE(pauseGame(preview, 0));

    GameState ending = gameInPlay();
    ending.ui.summaryUnderWay = true;
    EXPECT_FALSE(pauseGame(ending, 0));

    GameState twice = gameInPlay();
    EXPECT_TRUE(pauseGame(twice, 1200));
    // Were the second time taken, the 100 s from 1200 to 1300 would count as played although the
    // game stood still.
    EXPECT_FALSE(pauseGame(twice, 1300)) << "a second pause keeps the first one's time";
    EXPECT_EQ(twice.position.facts.pausedAt, 1200);
}

// The pause drops the held stripe and its lit move. The late release is then the first input after
// the pause, so it is used up by ending the pause.
TEST(Pause, ADragUnderWayEndsWithoutAMove)
{
    Player p;
    GameState state = gameInPlay();
    const Position before = state.position;
    p.give(state, Input::press(Point{300, 300}));
    p.give(state, Input::drag(Point{420, 300}));
    p.give(state, Input::pause());
    EXPECT_FALSE(state.ui.drag.held);
    EXPECT_FALSE(state.ui.aids.litMove);
    p.give(state, Input::release(Point{420, 300}));
    EXPECT_EQ(state.position.board, before.board) << "the release after the pause makes no move";
    EXPECT_FALSE(gamePaused(state.position));
}

// The game is saved at 9000 but was paused at 1250, so 1250 - 1000 = 250 s are stored. After
// resuming, the clock may read 60,000 and still give 250, until endPause lets it run again: ten
// seconds later it gives 260.
TEST(Pause, TheSavedGameKeepsThePauseAndItsTime)
{
    GameState state = gameInPlay();
    ASSERT_TRUE(pauseGame(state, 1250));
    const std::optional<SavedGame> saved = saveGame(state, 9000);
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->seconds, 250) << "the time played up to the pause";
    EXPECT_TRUE(saved->position.facts.pausedAt);

    GameState resumed = newGameState(0);
    RandomGenerator random(1);
    resumeGame(resumed, *saved, random, 50'000);
    EXPECT_TRUE(gamePaused(resumed.position)) << "a game left paused comes back paused";
    EXPECT_EQ(secondsPlayed(resumed.position, 60'000), 250);
    endPause(resumed, 60'000);
    EXPECT_EQ(secondsPlayed(resumed.position, 60'010), 260);

    GameState going = gameInPlay();
    const std::optional<SavedGame> unpaused = saveGame(going, 1300);
    ASSERT_TRUE(unpaused);
    EXPECT_FALSE(unpaused->position.facts.pausedAt);
}

TEST(Pause, TheTimeOfASolveLeavesThePauseOut)
{
    Player p;
    GameState state = gameInPlay();
    p.clock.time = 1010;
    p.give(state, Input::pause());
    p.clock.time = 4000;
    p.give(state, Input::keyPress(GameKey::Escape)); // ends the pause after 2990 s away
    std::optional<EndingOutcome> ending;
    // The clock stays at 4000 while hint presses carry the game to its end, so only the 10 s
    // before the pause remain. The bound of 300 presses makes a game that never ends fail at the
    // assertion below instead of looping forever.
    for (int presses = 0; !ending && presses < 300; ++presses)
        ending = p.give(state, Input::keyPress(GameKey::Hint)).ending;
    ASSERT_TRUE(ending);
    EXPECT_EQ(ending->game.seconds, 10);
}

} // namespace
} // namespace tamri
