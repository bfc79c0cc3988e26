// The one way input reaches the game: what each input changes and what it asks the view to show,
// and the gates every input passes first.
#include "puzzle/DifficultyChoice.h"
#include "puzzle/Dispatch.h"

#include "PuzzleFakes.h"

#include <gtest/gtest.h>

namespace tamri {
namespace {

using testing::FakeClock;
using Page = InputOutcome::Page;

// A game in play on the 1280 x 1024 layout, its row stripe 8 one cell out.
GameState gameInPlay()
{
    GameState state = newGameState(0);
    state.screen.layout.m_bLayoutDone = true;
    state.screen.layout.m_rcClient = {0, 0, 1280, 1000};
    placeGrid(state.screen.board, 72, 104, 57);
    state.position.board.m_anRowShift[8] = 1;
    state.position.scramble.m_nLeastMoves = 1;
    state.position.course.m_bGameOn = true;
    return state;
}

GameState homePage()
{
    GameState state = newGameState(0);
    state.screen.layout.m_bLayoutDone = true;
    state.screen.layout.m_rcButton = {1100, 800, 1200, 900};
    state.ui.flags.m_bHelpShown = true;
    return state;
}

// The drag from the centre of cell (8, 6) down-right that turns row stripe 8 back into place.
struct Drag {
    Point down, up;
};
Drag solvingDrag(const GameState& state)
{
    const Point v = state.screen.board.m_ptCell[8][6];
    return {{v.x + 72, v.y}, {v.x + 72 + 40, v.y + 40}};
}

TEST(Dispatch, ADragLightsItsStripeTurnsItOnReleaseAndTheLastTurnClosesTheGame)
{
    GameState state = gameInPlay();
    FakeClock clock;
    RandomGenerator random(1);
    const Drag drag = solvingDrag(state);
    EXPECT_FALSE(dispatch(state, Input::press(drag.down), clock, random).describe);

    dispatch(state, Input::drag(drag.up), clock, random);
    ASSERT_TRUE(state.ui.aids.litMove);
    const StripeMove lit = *state.ui.aids.litMove;
    dispatch(state, Input::drag(drag.up), clock, random);
    EXPECT_EQ(state.ui.aids.litMove, lit) << "the same stripe stays lit";

    const InputOutcome released = dispatch(state, Input::release(drag.up), clock, random);
    EXPECT_FALSE(state.ui.aids.litMove) << "a release puts the light out";
    ASSERT_TRUE(released.turned);
    EXPECT_EQ(released.turned->stripe, (StripeId{StripeKind::Row, 8}));
    ASSERT_TRUE(released.ending) << "the picture is whole";
    EXPECT_EQ(released.ending->sound, SoundId::Gong);
    EXPECT_TRUE(released.describe);
    EXPECT_FALSE(state.position.course.m_bGameOn);
}

TEST(Dispatch, NothingButTheEndOfALookPassesBeforeTheLayoutOrWhileASummaryIsUnderWay)
{
    FakeClock clock;
    RandomGenerator random(1);
    const struct {
        const char* name;
        void (*set)(GameState&);
    } gates[] = {
        {"no layout yet", [](GameState& s) { s.screen.layout.m_bLayoutDone = false; }},
        {"summary under way", [](GameState& s) { s.ui.summaryUnderWay = true; }},
    };
    for (const auto& gate : gates) {
        SCOPED_TRACE(gate.name);
        GameState state = gameInPlay();
        ASSERT_TRUE(dispatch(state, Input::peekStart(), clock, random).describe);
        ASSERT_TRUE(state.ui.aids.peeking);
        gate.set(state);
        const Drag drag = solvingDrag(state);
        for (const Input& input : {Input::press(drag.down), Input::release(drag.up), Input::peekStart(),
                                   Input::keyPress(GameKey::End), Input::keyPress(GameKey::TurnRowDownRight),
                                   Input::keyPress(GameKey::F1), Input::keyPress(GameKey::Hint),
                                   Input::keyPress(GameKey::Undo)}) {
            const InputOutcome out = dispatch(state, input, clock, random);
            EXPECT_FALSE(out.turned || out.ending || out.describe || out.page != Page::Unchanged);
        }
        EXPECT_EQ(state.position.facts.peeks, 1);
        EXPECT_TRUE(state.position.course.m_bGameOn);
        // Letting go of the look always ends it, so the board never stays hidden.
        EXPECT_TRUE(dispatch(state, Input::peekEnd(), clock, random).describe);
        EXPECT_FALSE(state.ui.aids.peeking);
    }
}

struct KeyCase {
    const char* name;
    GameState (*state)();
    GameKey key;
    Page page;
    bool ending, turned, difficulty, cursorShown, summaryAgain;
};

class DispatchKeys : public ::testing::TestWithParam<KeyCase> {};

TEST_P(DispatchKeys, EachKeyAsksForItsScreen)
{
    const KeyCase& c = GetParam();
    GameState state = c.state();
    FakeClock clock;
    RandomGenerator random(1);
    const InputOutcome out = dispatch(state, Input::keyPress(c.key), clock, random);
    EXPECT_EQ(out.page, c.page);
    EXPECT_EQ(out.ending.has_value(), c.ending);
    EXPECT_EQ(out.turned.has_value(), c.turned);
    EXPECT_EQ(out.difficultyChanged, c.difficulty);
    EXPECT_EQ(state.ui.aids.cursorShown, c.cursorShown) << "the keyboard's cell shows from its first use";
    EXPECT_EQ(out.summaryAgain, c.summaryAgain);
}

GameState refused()
{
    GameState state = homePage();
    state.ui.flags.m_nLoadStatus = LoadStatus::TooBig;
    return state;
}

GameState cursorOnStripe8()
{
    GameState state = gameInPlay();
    state.ui.aids.cursorCell = {8, 6};
    return state;
}

INSTANTIATE_TEST_SUITE_P(
    Keys, DispatchKeys,
    ::testing::Values(
        KeyCase{"F1InAGame", gameInPlay, GameKey::F1, Page::Instructions, false, false, false, false, false},
        KeyCase{"SpaceOnTheHomePage", homePage, GameKey::Space, Page::White, false, false, false, false, false},
        KeyCase{"EndGivesUp", gameInPlay, GameKey::End, Page::Unchanged, true, false, false, false, false},
        KeyCase{"F2AfterAGame", homePage, GameKey::F2, Page::Unchanged, false, false, false, false, true},
        KeyCase{"EscapePutsARefusalAway", refused, GameKey::Escape, Page::Refreshed, false, false, false, false, false},
        KeyCase{"DifficultyOnTheHomePage", homePage, GameKey::Difficulty, Page::Unchanged, false, false, true, false, false},
        KeyCase{"DifficultyInAGame", gameInPlay, GameKey::Difficulty, Page::Unchanged, false, false, false, false, false},
        KeyCase{"CellMovesInAGame", gameInPlay, GameKey::CellRight, Page::Unchanged, false, false, false, true, false},
        KeyCase{"CellStaysOnTheHomePage", homePage, GameKey::CellRight, Page::Unchanged, false, false, false, false, false},
        KeyCase{"TurnSolves", cursorOnStripe8, GameKey::TurnRowDownRight, Page::Unchanged, true, true, false, true, false},
        KeyCase{"OtherDoesNothing", gameInPlay, GameKey::Other, Page::Unchanged, false, false, false, false, false}),
    [](const auto& param) { return std::string(param.param.name); });

TEST(DifficultyChoice, SetOutrightWithItsTitleAndOnlyWithinRange)
{
    GameState state = homePage();
    setDifficulty(state, kXtra);
    EXPECT_EQ(state.ui.flags.m_nDifficulty, kXtra);
    EXPECT_TRUE(state.screen.texts.m_strTitle.ends_with(" -- XTRA"));
    setDifficulty(state, 7);
    EXPECT_EQ(state.ui.flags.m_nDifficulty, kXtra) << "a damaged setting changes nothing";
    stepDifficulty(state);
    EXPECT_EQ(state.ui.flags.m_nDifficulty, kEasy) << "round again after XTRA";

    EXPECT_TRUE(difficultyButtonShown(state));
    state.position.course.m_bGameOn = true;
    EXPECT_FALSE(difficultyButtonShown(state)) << "the instructions over a game have no button";
    EXPECT_FALSE(difficultyButtonShown(refused())) << "a refusal's message stands where the page was";
}

} // namespace
} // namespace tamri
