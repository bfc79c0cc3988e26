/*
 * Drives onPress, onRelease and onDoubleClick against a GameState built by hand, with no window. A
 * press stores a point in state.ui.drag, and a later release is measured from it to choose a
 * stripe and a direction. The fixture records one press in its constructor, so the tests built on
 * it can go straight to a release. Flags in state.ui and state.position.course decide whether a
 * press or release is taken at all. The last two tests start from newGameState instead, since they
 * need the button or the preview.
 */
#include "puzzle/Mouse.h"

#include "PuzzleFakes.h"
#include "puzzle/GameState.h"

#include <gtest/gtest.h>

namespace tamri {
namespace {

// A game in play on the 1280 x 1024 layout, with a press recorded at the centre of cell (8, 6).
struct GameInPlay : ::testing::Test {
    GameState state = newGameState(0);
    Point down;

    GameInPlay()
    {
        state.screen.layout.m_rcClient = {0, 0, 1280, 1000};
        placeGrid(state.screen.board, 72, 104, 57);
        // Two drags of -1 take this shift from 2 through 1 to 0, and the board is then solved, so
        // row 8 is the whole puzzle here.
        state.position.board.m_anRowShift[8] = 2;
        state.position.scramble.m_nLeastMoves = 2;
        state.position.course.m_bGameOn = true;
        const Point v = state.screen.board.m_ptCell[8][6];
        down = {v.x + 72, v.y};
        EXPECT_EQ(onPress(state, down), PressResult::DragStarted);
    }
    ReleaseResult release(Point up) { return onRelease(state, up).result; }
    Point rightDown() const { return {down.x + 9, down.y + 4}; }
};

TEST_F(GameInPlay, ADragTurnsOneStripeOneCell)
{
    const ReleaseOutcome outcome = onRelease(state, rightDown());
    EXPECT_EQ(outcome.result, ReleaseResult::Moved);
    EXPECT_EQ(outcome.move, (StripeMove{{StripeKind::Row, 8}, -1})) << "the stripe the view repaints";
    EXPECT_EQ(state.position.board.m_anRowShift[8], 1);
    EXPECT_EQ(state.position.course.m_nMoves, 1);
}

TEST_F(GameInPlay, GatesIgnoreTheReleaseAndChangeNothing)
{
    const struct {
        const char* name;
        void (*set)(GameState&);
    } gates[] = {
        {"press during the preview", [](GameState& s) { s.ui.flags.m_bPressInPreview = true; }},
        {"rejected picture", [](GameState& s) { s.ui.flags.m_nLoadStatus = LoadStatus::TooBig; }},
        {"no game", [](GameState& s) { s.position.course.m_bGameOn = false; }},
        {"press on the home page", [](GameState& s) { s.ui.drag.m_ptDown = {-1, -1}; }},
        {"instructions over the game", [](GameState& s) { s.ui.flags.m_bHelpShown = true; }},
    };
    for (const auto& gate : gates) {
        // Every gate gets its own copy, so one gate's flag cannot hide that another fails to stop
        // the release.
        GameState gated = state;
        gate.set(gated);
        // Set before the release so that a release stopped at a gate can be told from one that
        // gets as far as the double-click check, which would clear the flag.
        gated.ui.flags.m_bDoubleClick = true;
        const GameState before = gated;
        EXPECT_EQ(onRelease(gated, rightDown()).result, ReleaseResult::Ignored) << gate.name;
        EXPECT_EQ(gated.position.board.m_anRowShift, before.position.board.m_anRowShift) << gate.name;
        EXPECT_EQ(gated.position.course.m_nMoves, 0) << gate.name;
        EXPECT_TRUE(gated.ui.flags.m_bDoubleClick) << gate.name << ": the double-click waits for a release that passes";
    }
}

TEST_F(GameInPlay, TheReleaseAfterADoubleClickIsSwallowedOnce)
{
    onDoubleClick(state);
    EXPECT_EQ(release(rightDown()), ReleaseResult::Ignored);
    EXPECT_FALSE(state.ui.flags.m_bDoubleClick);
    EXPECT_EQ(state.position.course.m_nMoves, 0);
    // No new press comes between: the starting point outlives the swallowed release, so this one
    // is still measured from down.
    EXPECT_EQ(release(rightDown()), ReleaseResult::Moved);
}

TEST_F(GameInPlay, DragsThatMeanNoMove)
{
    EXPECT_EQ(release(down), ReleaseResult::NoMove);
    EXPECT_EQ(release({down.x, down.y + 30}), ReleaseResult::NoMove) << "vertical";
    // A press in the margin left of the board, after a press that hit a cell.
    onPress(state, {10, 500});
    // The margin press must replace the earlier starting point, or this release would count as a
    // drag from cell (8, 6).
    EXPECT_EQ(release({30, 520}), ReleaseResult::NoMove);
    EXPECT_EQ(state.position.course.m_nMoves, 0);
    EXPECT_EQ(state.position.board.m_anRowShift[8], 2);
}

TEST_F(GameInPlay, OnlyAReleaseInsideTheGameAreaMoves)
{
    // The window system gives the release to the view wherever the pointer is let go.
    const Point outside[] = {{down.x + 9, -1}, {-5, down.y}, {1280, down.y + 4}, {down.x + 9, 1000}, {2000, 2000}};
    for (const Point up : outside) {
        onPress(state, down);
        EXPECT_EQ(release(up), ReleaseResult::NoMove) << up.x << "," << up.y;
    }
    EXPECT_EQ(state.position.course.m_nMoves, 0);
    onPress(state, down);
    // The client rectangle's right and bottom edges lie outside: x = 1280 and y = 1000 are refused
    // above, x = 1279 passes.
    EXPECT_EQ(release({1279, down.y + 4}), ReleaseResult::Moved) << "the last column is inside";
}

TEST_F(GameInPlay, TheMoveThatRestoresThePictureSaysSoAndEndsNothing)
{
    EXPECT_EQ(release(rightDown()), ReleaseResult::Moved);
    EXPECT_EQ(release(rightDown()), ReleaseResult::Solved);
    EXPECT_TRUE(state.position.course.m_bGameOn) << "the view ends the game once the board is on the screen";
    EXPECT_TRUE(isSolved(state.position.board));
}

TEST(Press, TheButtonStepsTheDifficultyOnlyOnTheHomePage)
{
    GameState state = newGameState(0);
    state.screen.layout.m_rcButton = {700, 400, 750, 450};
    state.ui.flags.m_bHelpShown = true;
    // One pixel in from the left and bottom edges. The edges themselves, x = 700 and y = 450, are
    // refused below.
    const Point inside{701, 449};
    const char* labels[] = {" -- MED.", " -- HARD", " -- XTRA", " -- EASY"};
    // Four clicks go round the whole cycle, back to easy. The (-1, -1) starting point shows that a
    // click on the button leaves no drag for a later release.
    for (const char* label : labels) {
        EXPECT_EQ(onPress(state, inside), PressResult::ButtonClicked);
        EXPECT_EQ(state.screen.texts.m_strDifficulty, label);
        EXPECT_TRUE(state.screen.texts.m_strTitle.ends_with(label));
        EXPECT_EQ(state.ui.drag.m_ptDown, (Point{-1, -1}));
    }
    EXPECT_EQ(onPress(state, {700, 420}), PressResult::Ignored) << "the square's edge";
    EXPECT_EQ(onPress(state, {720, 450}), PressResult::Ignored) << "the square's edge";
    EXPECT_EQ(state.ui.flags.m_nDifficulty, kEasy);

    state.position.course.m_bGameOn = true; // instructions shown during a game
    EXPECT_EQ(onPress(state, inside), PressResult::Ignored);
    state.position.course.m_bGameOn = false;
    state.ui.flags.m_nLoadStatus = LoadStatus::TooSmall;
    // The timer runs together with the bad load status to settle the order: the status is checked
    // first, so the preview flag stays clear.
    state.position.course.m_bPreviewTimer = true;
    EXPECT_EQ(onPress(state, inside), PressResult::Ignored);
    EXPECT_FALSE(state.ui.flags.m_bPressInPreview) << "a rejected picture ignores the press entirely";
    EXPECT_EQ(state.ui.flags.m_nDifficulty, kEasy);
}

TEST(Press, APressDuringThePreviewHoldsTheReleaseUntilTheNextPress)
{
    GameState state = newGameState(0);
    state.position.course.m_bGameOn = true; // a picture opened during a game
    state.position.course.m_bPreviewTimer = true;
    onPress(state, {300, 300});
    EXPECT_TRUE(state.ui.flags.m_bPressInPreview);
    state.position.course.m_bPreviewTimer = false;
    // Stopping the timer did not touch the flag; it takes this press to reset it.
    onPress(state, {300, 300});
    EXPECT_FALSE(state.ui.flags.m_bPressInPreview);
}

} // namespace
} // namespace tamri
