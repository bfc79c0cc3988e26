// The look at the whole picture, the keyboard's cell and its stripe turns, the time of a game and
// what a screen reader is told: the rules without a window.
#include "puzzle/Ending.h"
#include "puzzle/PlayAids.h"
#include "puzzle/ScreenDescription.h"

#include "PuzzleFakes.h"

#include <gtest/gtest.h>

namespace tamri {
namespace {

using testing::FakeClock;

// A game in play on the 1280 x 1024 layout, its row stripe 8 two cells out.
GameState gameInPlay()
{
    // Only the shift of stripe 8 is set; the shown map stays as newGameState made it. Tests that
    // need the start time or the difficulty of the game set these facts themselves.
    GameState state = newGameState(0);
    state.screen.layout.m_rcClient = {0, 0, 1280, 1000};
    placeGrid(state.screen.board, 72, 104, 57);
    state.position.board.m_anRowShift[8] = 2;
    state.position.scramble.m_nLeastMoves = 2;
    state.position.course.m_bGameOn = true;
    return state;
}

// A look blocks moves from both routes, mouse and keyboard. Shown map, shifts and move count are
// each compared, so a turn that changed just one of them would be caught.
TEST(Peek, ShowsThePictureCountsAndRefusesMoves)
{
    GameState state = gameInPlay();
    const BoardPosition before = state.position.board;
    ASSERT_TRUE(startPeek(state));
    EXPECT_EQ(state.position.facts.peeks, 1);
    EXPECT_FALSE(startPeek(state)) << "one look at a time";

    // Neither a drag nor a key turns a stripe while the picture is shown.
    const Point v = state.screen.board.m_ptCell[8][6];
    const Point down{v.x + 72, v.y};
    onPress(state, down);
    EXPECT_EQ(onRelease(state, {down.x + 30, down.y + 20}).result, ReleaseResult::Ignored);
    state.ui.aids.cursorCell = {8, 6};
    EXPECT_EQ(turnAtCursor(state, StripeTurn::RowToLowerRight).result, ReleaseResult::Ignored);
    EXPECT_EQ(state.position.board.m_mapShown, before.m_mapShown);
    EXPECT_EQ(state.position.board.m_anRowShift, before.m_anRowShift);
    EXPECT_EQ(state.position.course.m_nMoves, 0);

    EXPECT_TRUE(endPeek(state));
    EXPECT_FALSE(endPeek(state));
    ASSERT_TRUE(startPeek(state));
    // Only looks that start are counted: had the refused second start counted too, this would be
    // 3.
    EXPECT_EQ(state.position.facts.peeks, 2);
}

// Each row spoils one condition of a fresh game that could otherwise be looked at. A refused look
// must also leave the count at 0, since that count is reported at the end of the game.
TEST(Peek, OnlyDuringAGameInPlay)
{
    const struct {
        const char* name;
        void (*set)(GameState&);
    } states[] = {
        {"no game", [](GameState& s) { s.position.course.m_bGameOn = false; }},
        {"instructions shown", [](GameState& s) { s.ui.flags.m_bHelpShown = true; }},
        {"preview", [](GameState& s) { s.position.course.m_bPreviewTimer = true; }},
        {"refused picture", [](GameState& s) { s.ui.flags.m_nLoadStatus = LoadStatus::TooSmall; }},
    };
    for (const auto& s : states) {
        GameState state = gameInPlay();
        s.set(state);
        EXPECT_FALSE(startPeek(state)) << s.name;
        EXPECT_EQ(state.position.facts.peeks, 0) << s.name;
    }
}

// Left and Right change b, Up and Down change a, so each step goes diagonally on the screen. From
// {9, 7}, at across 8 and down 6, Right gives {9, 8}, at across 9 and down 7. A step that would
// leave either range keeps the cell: {14, 6} is at down 0, and Up would make a 15 and down -1.
TEST(KeyboardCursor, MovesAlongTheStripesAndStopsAtTheEdges)
{
    // A cell's place on the board, in half cells: across a + b - 8 (0..16), down b - a + 8 (0..12).
    const struct {
        CellRef from;
        CursorStep step;
        CellRef to;
    } cases[] = {
        {{9, 7}, CursorStep::Right, {9, 8}},     {{9, 7}, CursorStep::Left, {9, 6}},
        {{9, 7}, CursorStep::Up, {10, 7}},       {{9, 7}, CursorStep::Down, {8, 7}},
        {{12, 12}, CursorStep::Right, {12, 12}}, // across 16, the right corner
        {{12, 12}, CursorStep::Up, {12, 12}},
        {{12, 12}, CursorStep::Left, {12, 11}},
        {{4, 4}, CursorStep::Left, {4, 4}},      // across 0, the left corner
        {{4, 4}, CursorStep::Down, {4, 4}},
        {{14, 6}, CursorStep::Up, {14, 6}},      // down 0, the top edge
        {{14, 6}, CursorStep::Left, {14, 6}},
        {{14, 6}, CursorStep::Right, {14, 7}},
        {{6, 10}, CursorStep::Down, {6, 10}},    // down 12, the bottom edge
        {{6, 10}, CursorStep::Right, {6, 10}},
        {{6, 10}, CursorStep::Up, {7, 10}},
    };
    for (const auto& c : cases) {
        GameState state = gameInPlay();
        state.ui.aids.cursorCell = c.from;
        ASSERT_TRUE(isCell(c.from.a, c.from.b));
        // The answer is true even at an edge where the cell stays put, because the key still makes
        // the cursor visible.
        EXPECT_TRUE(moveCursor(state, c.step));
        EXPECT_EQ(state.ui.aids.cursorCell, c.to) << c.from.a << "," << c.from.b;
        EXPECT_TRUE(state.ui.aids.cursorShown);
    }
    GameState homePage = newGameState(0);
    homePage.ui.flags.m_bHelpShown = true;
    EXPECT_FALSE(moveCursor(homePage, CursorStep::Right));
    EXPECT_FALSE(homePage.ui.aids.cursorShown) << "a mouse-only game never shows it";
}

// The cursor is switched on once and each case works on a copy of that state. The cases leave
// cursorShown set, so it is keyboardCellShown that must look at what covers the board.
TEST(KeyboardCursor, DrawnOnlyOverTheBoardOfAGame)
{
    GameState state = gameInPlay();
    EXPECT_FALSE(keyboardCellShown(state)) << "not before a key of it is used";
    ASSERT_TRUE(moveCursor(state, CursorStep::Right));
    EXPECT_TRUE(keyboardCellShown(state));
    const struct {
        const char* name;
        void (*set)(GameState&);
    } covered[] = {
        {"instructions", [](GameState& s) { s.ui.flags.m_bHelpShown = true; }},
        {"a new picture's preview", [](GameState& s) { s.position.course.m_bPreviewTimer = true; }},
        {"a look at the picture", [](GameState& s) { s.ui.aids.peeking = true; }},
        {"a refused picture", [](GameState& s) { s.ui.flags.m_nLoadStatus = LoadStatus::TooBig; }},
        {"the game's end", [](GameState& s) { s.position.course.m_bGameOn = false; }},
    };
    for (const auto& c : covered) {
        GameState hidden = state;
        c.set(hidden);
        EXPECT_FALSE(keyboardCellShown(hidden)) << c.name;
    }
}

// The same turn is made in two separate games, once by key and once by a short drag from the same
// cell, and both must end alike. This keeps the keyboard to the rules of the mouse, including
// where a turn is refused.
TEST(KeyboardTurns, EachTurnIsTheMoveOfADragTheSameWay)
{
    const struct {
        StripeTurn turn;
        int dx, dy;
    } ways[] = {
        {StripeTurn::RowToLowerRight, 16, 12},
        {StripeTurn::RowToUpperLeft, -16, -12},
        {StripeTurn::ColumnToLowerLeft, -16, 12},
        {StripeTurn::ColumnToUpperRight, 16, -12},
    };
    // Cells inside, on each edge, and at the ends of stripes that cannot turn.
    for (const CellRef cell : {CellRef{8, 6}, CellRef{9, 7}, CellRef{3, 5}, CellRef{4, 4}, CellRef{14, 10},
                               CellRef{12, 4}, CellRef{6, 10}, CellRef{16, 8}, CellRef{4, 8}}) {
        // In the half-cell measure used for the cursor, {9, 7} is the middle at across 8, down 6,
        // {3, 5} lies on the left edge at across 0, and {16, 8} is the top right corner at across
        // 16, down 0.
        ASSERT_TRUE(isCell(cell.a, cell.b)) << cell.a << "," << cell.b;
        for (const auto& way : ways) {
            GameState byKey = gameInPlay();
            GameState byDrag = gameInPlay();
            byKey.ui.aids.cursorCell = cell;
            const Point v = byDrag.screen.board.m_ptCell[cell.a][cell.b];
            const Point down{v.x + 72, v.y};
            onPress(byDrag, down);
            const ReleaseOutcome dragged = onRelease(byDrag, {down.x + way.dx, down.y + way.dy});
            const ReleaseOutcome keyed = turnAtCursor(byKey, way.turn);
            SCOPED_TRACE(::testing::Message() << "cell " << cell.a << "," << cell.b << " way " << static_cast<int>(way.turn));
            EXPECT_EQ(keyed.result, dragged.result);
            // A move is compared only when one was made; for other results it is enough that the
            // results, the shown maps and the move counts agree.
            if (keyed.result == ReleaseResult::Moved || keyed.result == ReleaseResult::Solved) {
                EXPECT_EQ(keyed.move, dragged.move);
            }
            EXPECT_TRUE(byKey.position.board.m_mapShown == byDrag.position.board.m_mapShown);
            EXPECT_EQ(byKey.position.course.m_nMoves, byDrag.position.course.m_nMoves);
        }
    }
}

// The cursor stands on row stripe 8, the one that is two cells out. The first turn must not yet
// count as solved; the second brings the stripe home.
TEST(KeyboardTurns, TwoTurnsBackSolveTheGame)
{
    GameState state = gameInPlay();
    state.ui.aids.cursorCell = {8, 6};
    EXPECT_EQ(turnAtCursor(state, StripeTurn::RowToLowerRight).result, ReleaseResult::Moved);
    EXPECT_EQ(turnAtCursor(state, StripeTurn::RowToLowerRight).result, ReleaseResult::Solved);
}

// The step needs a finished layout and the home page showing. Stepping from EASY gives MEDIUM and
// also rewrites the title, whereas instructions opened over a game must leave the difficulty
// alone.
TEST(DifficultyKey, StepsOnlyOnTheHomePage)
{
    GameState home = newGameState(0);
    home.screen.layout.m_bLayoutDone = true;
    home.ui.flags.m_bHelpShown = true;
    EXPECT_TRUE(stepDifficultyByKey(home));
    EXPECT_EQ(home.ui.flags.m_nDifficulty, kMedium);
    EXPECT_TRUE(home.screen.texts.m_strTitle.ends_with(" -- MED."));

    GameState playing = gameInPlay();
    playing.ui.flags.m_bHelpShown = true; // the instructions over a game
    EXPECT_FALSE(stepDifficultyByKey(playing));
    GameState blank = newGameState(0);
    EXPECT_FALSE(stepDifficultyByKey(blank));
    EXPECT_EQ(playing.ui.flags.m_nDifficulty, kEasy);
}

// The hour appears only when there is one: 3725 s is 3600 + 2 * 60 + 5, shown as 1:02:05, while 65
// s is 1:05. Looks are set to 3 for the two longer games and 0 for the others, so the summary is
// checked with and without the line about them.
TEST(GameTime, RunsFromTheScrambleToTheEnd)
{
    for (const auto& [seconds, text] : {std::pair{0, "0:00"}, {9, "0:09"}, {65, "1:05"}, {3725, "1:02:05"}}) {
        GameState state = gameInPlay();
        state.position.facts.startedAt = 1000;
        state.position.facts.peeks = seconds > 60 ? 3 : 0;
        FakeClock clock;
        clock.time = 1000 + seconds;
        const EndingOutcome ending = endGame(state, Ending::Quit, clock);
        EXPECT_EQ(ending.game.seconds, seconds);
        EXPECT_EQ(ending.game.peeks, state.position.facts.peeks);
        const std::string closing = "press F2 to look at this box again.";
        // Everything after the closing sentence is cut out and compared whole, so an extra line or
        // a wrong order would fail as well.
        const std::string after = ending.summary.substr(ending.summary.find(closing) + closing.size());
        EXPECT_EQ(after, "\r\n\r\nTime: " + std::string(text) +
                             (seconds > 60 ? "\r\n\r\nLooks At The Picture: 3" : ""))
            << "the new lines come after the summary's own text";
    }
}

// One state is led through the screens in turn, and later steps build on what earlier ones left in
// it. Help pages are counted from 0 in the state but from 1 in the text.
TEST(ScreenReaders, ToldWhereThePlayerIs)
{
    GameState state = newGameState(0);
    state.ui.flags.m_bHelpShown = true;
    EXPECT_EQ(describeScreen(state).name, "TAMRI: home page, page 1 of 2, difficulty EASY");
    state.ui.flags.m_nHelpPage = 1;
    state.ui.flags.m_nDifficulty = kXtra;
    EXPECT_EQ(describeScreen(state).name, "TAMRI: home page, page 2 of 2, difficulty XTRA");

    state.ui.flags.m_bHelpShown = false;
    state.position.course.m_bPreviewTimer = true;
    EXPECT_EQ(describeScreen(state).name, "TAMRI: preview");

    // A fresh game replaces the state and so clears the preview. The level now comes from the
    // game's own facts, not from the home page's setting, which the test leaves untouched here.
    state = gameInPlay();
    state.position.facts.difficulty = kHard;
    state.position.course.m_nMoves = 1;
    EXPECT_EQ(describeScreen(state).name, "TAMRI: playing at HARD, 1 move");
    state.position.course.m_nMoves = 7;
    EXPECT_EQ(describeScreen(state).name, "TAMRI: playing at HARD, 7 moves");
    EXPECT_NE(describeScreen(state).description.find("arrow keys"), std::string::npos);

    FakeClock clock;
    endGame(state, Ending::Quit, clock);
    EXPECT_EQ(describeScreen(state).name, "TAMRI: game over, QUIT! Score: 0");
    // The ended game is still in the state, so this also shows that a refused picture is announced
    // ahead of the game's result.
    state.ui.flags.m_nLoadStatus = LoadStatus::TooBig;
    EXPECT_EQ(describeScreen(state).name, "TAMRI: picture refused");
}

} // namespace
} // namespace tamri
