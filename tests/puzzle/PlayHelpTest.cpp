// Help for a stuck player through the one input path: hints level by level, undo and redo as
// moves, and every state where they must do nothing.
#include "puzzle/Dispatch.h"
#include "puzzle/Hint.h"

#include "PuzzleFakes.h"
#include "ScrambledGames.h"

#include <gtest/gtest.h>

namespace tamri {
namespace {

using testing::FakeClock;
using Page = InputOutcome::Page;

// A seeded game just scrambled, on the screen of the 1280 x 1024 layout.
GameState seededGame(int difficulty, std::uint32_t seed)
{
    GameState state = newGameState(0);
    state.screen.layout.m_bLayoutDone = true;
    state.screen.layout.m_rcClient = {0, 0, 1280, 1000};
    // The grid has a unit of 72 pixels and starts at (104, 57), so its 16 by 12 units span x 104
    // to 1256 and y 57 to 921, inside the client area set above.
    placeGrid(state.screen.board, 72, 104, 57);
    state.position = testing::scrambledGame(difficulty, seed);
    state.position.facts.difficulty = difficulty;
    // The history starts from the position as it stands here, so the scramble and the difficulty
    // have to be in place first.
    state.history = startHistory(state.position);
    // Takes the scrambled map as already on the screen; later comparisons with painted then show
    // only what dispatch changed.
    state.screen.painted = state.position.board.m_mapShown;
    return state;
}

InputOutcome press(GameState& state, GameKey key)
{
    // Clock and generator are made anew for each press, with the time at 0 and the seed at 1, so
    // only the GameState carries anything from one press to the next.
    FakeClock clock;
    RandomGenerator random(1);
    return dispatch(state, Input::keyPress(key), clock, random);
}

TEST(PlayHelp, HintsAloneSolveASeededGameInItsLeastMovesAndMakeItHelped)
{
    for (const int difficulty : {kEasy, kMedium, kHard, kXtra}) {
        for (std::uint32_t seed = 1; seed <= 20; ++seed) {
            SCOPED_TRACE(::testing::Message() << "difficulty " << difficulty << ", seed " << seed);
            GameState state = seededGame(difficulty, seed);
            const int least = state.position.scramble.m_nLeastMoves;
            std::optional<EndingOutcome> ending;
            // A move takes three presses. The limit leaves one round to spare, so hints that need
            // too many moves fail at the check after the loop instead of running on: with least 5
            // the end is due at the 15th press and the loop gives up after 18.
            for (int presses = 0; !ending && presses < 3 * least + 3; ++presses) {
                const Position before = state.position;
                const InputOutcome out = press(state, GameKey::Hint);
                ASSERT_TRUE(out.describe) << "a hint is always there until the end";
                // The remainders 0, 1 and 2 stand for levels 1, 2 and 3; only the last may change
                // the board.
                if (presses % 3 < 2) {
                    EXPECT_EQ(state.position.board, before.board) << "levels 1 and 2 leave the board";
                    EXPECT_EQ(state.ui.aids.hint.level, presses % 3 + 1);
                    // At XTRA this passes whatever stripeInPlace returns; the check binds at the
                    // other three difficulties.
                    EXPECT_FALSE(stripeInPlace(state.position.board, state.ui.aids.hint.move->stripe) &&
                                 difficulty != kXtra)
                        << "a lit stripe is out of place";
                } else {
                    ASSERT_TRUE(out.turned) << "level 3 makes the move";
                    EXPECT_EQ(state.ui.aids.hint.level, 0) << "and the next hint starts again";
                    if (difficulty == kXtra) {
                        EXPECT_EQ(state.screen.painted, state.position.board.m_mapShown);
                    }
                }
                ending = out.ending;
            }
            ASSERT_TRUE(ending);
            EXPECT_EQ(ending->game.moves, least);
            // The press that makes the move counts as a hint too: 4 moves give 12 hints and 4 hint
            // moves.
            EXPECT_EQ(ending->game.hints, 3 * least);
            EXPECT_EQ(ending->game.hintMoves, least);
            EXPECT_TRUE(ending->game.helped());
            // Help takes nothing off the score, even when hints made all the moves.
            EXPECT_EQ(state.run.m_nScore, 100 * difficultyFactor(difficulty)) << "the least moves score in full";
        }
    }
}

TEST(PlayHelp, AMoveALookOrAnotherPagePutsTheHintAway)
{
    FakeClock clock;
    RandomGenerator random(1);
    const struct {
        const char* name;
        Input input;
    } clearers[] = {
        {"a turn by key", Input::keyPress(GameKey::TurnRowUpLeft)},
        {"undo", Input::keyPress(GameKey::Undo)},
        {"a look", Input::peekStart()},
        {"the instructions", Input::keyPress(GameKey::F1)},
        {"giving up", Input::keyPress(GameKey::End)},
    };
    for (const auto& c : clearers) {
        SCOPED_TRACE(c.name);
        // A new game for each case, so that what one input does cannot reach the next.
        GameState state = seededGame(kHard, 7);
        state.ui.aids.cursorCell = {8, 6};
        press(state, GameKey::TurnColumnUpRight); // something for undo to take back
        press(state, GameKey::Hint);
        press(state, GameKey::Hint);
        // Without a hint on show first, the comparison after dispatch would pass with nothing put
        // away.
        ASSERT_EQ(state.ui.aids.hint.level, 2);
        // Goes to dispatch directly because press() can only build key presses, and the look is
        // not one.
        dispatch(state, c.input, clock, random);
        // The whole HintState is compared, so the suggested move has to go along with the level.
        EXPECT_EQ(state.ui.aids.hint, HintState{});
    }
    GameState state = seededGame(kHard, 7);
    press(state, GameKey::Hint);
    press(state, GameKey::CellLeft);
    EXPECT_EQ(state.ui.aids.hint.level, 1) << "moving the keyboard's cell moves nothing on the board";
}

// Where help must change nothing at all and say nothing.
TEST(PlayHelp, HelpOutsideABoardInPlayDoesNothing)
{
    FakeClock clock;
    RandomGenerator random(1);
    const struct {
        const char* name;
        // A plain function pointer takes only lambdas without captures, which is why the drag case
        // makes a clock and a generator of its own.
        void (*set)(GameState&);
    } states[] = {
        {"the preview", [](GameState& s) { s.position.course.m_bPreviewTimer = true; }},
        {"a press during the preview", [](GameState& s) { s.ui.flags.m_bPressInPreview = true; }},
        {"the home page", [](GameState& s) { s.ui.flags.m_bHelpShown = true; }},
        {"after the end", [](GameState& s) { s.position.course.m_bGameOn = false; }},
        {"a drag under way",
         [](GameState& s) {
             RandomGenerator draws(1);
             // The drag is started by a real press, not by a flag. The point lies on the board of
             // seededGame: in whole units (640 - 104) / 72 is 7 and (500 - 57) / 72 is 6.
             dispatch(s, Input::press({640, 500}), FakeClock{}, draws);
         }},
        {"a look", [](GameState& s) { s.ui.aids.peeking = true; }},
        {"a refused picture", [](GameState& s) { s.ui.flags.m_nLoadStatus = LoadStatus::TooBig; }},
    };
    for (const auto& c : states) {
        SCOPED_TRACE(c.name);
        GameState state = seededGame(kXtra, 3);
        state.ui.aids.cursorCell = {8, 6};
        press(state, GameKey::TurnRowUpLeft);
        press(state, GameKey::Undo); // one move to redo, one done
        press(state, GameKey::TurnColumnUpRight);
        // Set only after the moves above, which themselves need a board in play.
        c.set(state);
        // Copied after set, because some cases change the position themselves, such as the preview
        // and the end.
        const Position position = state.position;
        const MoveHistory history = state.history;
        // The three keys go to the same state one after another, so the comparisons below cover
        // their joint effect.
        for (const GameKey key : {GameKey::Hint, GameKey::Undo, GameKey::Redo}) {
            const InputOutcome out = press(state, key);
            EXPECT_FALSE(out.turned || out.ending || out.describe || out.page != Page::Unchanged);
        }
        EXPECT_EQ(state.position, position);
        EXPECT_EQ(state.history, history);
        EXPECT_EQ(state.ui.aids.hint, HintState{});
    }
}

TEST(PlayHelp, UndoAndRedoAreMovesThatBringTheBoardAndTheScreenBackExactly)
{
    for (const int difficulty : {kEasy, kXtra}) {
        SCOPED_TRACE(difficulty);
        GameState state = seededGame(difficulty, 11);
        const BoardPosition start = state.position.board;
        EXPECT_FALSE(press(state, GameKey::Undo).describe) << "nothing to take back yet";
        EXPECT_FALSE(press(state, GameKey::Redo).describe);

        state.ui.aids.cursorCell = {6, 5};
        press(state, GameKey::TurnRowDownRight);
        const BoardPosition afterMove = state.position.board;
        const CellMap paintedAfterMove = state.screen.painted;

        const InputOutcome undone = press(state, GameKey::Undo);
        // Must stop the test on failure, since the next line reads through the optional.
        ASSERT_TRUE(undone.turned);
        EXPECT_EQ(undone.turned->stripe, (StripeId{StripeKind::Row, 6}));
        EXPECT_EQ(state.position.board, start);
        // One for the turn and one for the undo; the redo below makes it 3. Undo brings back the
        // board but not the count.
        EXPECT_EQ(state.position.course.m_nMoves, 2) << "undo counts as a move";

        ASSERT_TRUE(press(state, GameKey::Redo).turned);
        EXPECT_EQ(state.position.board, afterMove);
        EXPECT_EQ(state.screen.painted, paintedAfterMove);
        EXPECT_EQ(state.position.course.m_nMoves, 3);
        EXPECT_FALSE(press(state, GameKey::Redo).describe) << "nothing more to redo";
    }
}

TEST(PlayHelp, TheSummaryTellsTheHintsAndAHelpedSolve)
{
    const struct {
        Ending ending;
        int hints, hintMoves;
        const char* tail;
    } cases[] = {
        {Ending::Done, 0, 0, ""},
        {Ending::Done, 2, 0, "\r\n\r\nHints Used: 2"},
        {Ending::Done, 6, 2, "\r\n\r\nHints Used: 6\r\n\r\nSolved With Help: No Best Is Set"},
        {Ending::Quit, 6, 2, "\r\n\r\nHints Used: 6"},
    };
    for (const auto& c : cases) {
        GameState state = seededGame(kMedium, 5);
        state.position.facts.hints = c.hints;
        state.position.facts.hintMoves = c.hintMoves;
        // The counts were set by hand and the board is still scrambled: the ending is the one
        // passed in, not one found from the board.
        const EndingOutcome ending = endGame(state, c.ending, FakeClock{});
        // Matching the end of the text also proves that nothing follows the tail, so without hints
        // the summary has to stop right after the time.
        EXPECT_TRUE(ending.summary.ends_with("Time: 0:00" + std::string(c.tail))) << ending.summary;
        // Both conditions are needed: 2 hints without a hint move are no help, and a quit with 2
        // hint moves is not a helped solve.
        EXPECT_EQ(ending.game.helped(), c.ending == Ending::Done && c.hintMoves > 0);
    }
}

} // namespace
} // namespace tamri
