// What each key does in each state the view can be in, and which screen a paint shows, decided
// without a window.
#include "puzzle/Keys.h"
#include "puzzle/Screens.h"

#include "PuzzleFakes.h"

#include <gtest/gtest.h>

#include <array>

namespace tamri {
namespace {

using testing::FakeClock;

// The order matters: nameOf uses the value as an index into its list of names.
enum class State { HomePage, Blank, Playing, InstructionsInPlay, Rejected, PressInPreview };

// Starts from a new game's state and sets the flags that make each situation, leaving the rest at
// their defaults. A new enumerator needs its case here and its name in nameOf.
GameState stateOf(State s)
{
    GameState state = newGameState(0);
    // A reference, so that what is set through it reaches the state returned at the end.
    Flags& f = state.ui.flags;
    switch (s) {
    case State::HomePage:
        f.m_bHelpShown = true;
        break;
    case State::Blank:
        break;
    case State::Playing:
        state.position.course.m_bGameOn = true;
        break;
    case State::InstructionsInPlay:
        state.position.course.m_bGameOn = true;
        f.m_bHelpShown = true;
        break;
    // The refusal comes while a game is on and the help flag is set. That is why the rows for
    // silenced keys expect both flags still true, and the rows that dismiss the message expect
    // both false.
    case State::Rejected:
        f.m_bHelpShown = true;
        state.position.course.m_bGameOn = true;
        f.m_nLoadStatus = LoadStatus::TooBig;
        break;
    // The help flag stays false here, so the table expects it false after every key, with the game
    // still on.
    case State::PressInPreview:
        state.position.course.m_bGameOn = true;
        f.m_bPressInPreview = true;
        break;
    }
    return state;
}

const char* nameOf(State s)
{
    // Listed in the order of State. The returned pointer is to a string literal and so outlives
    // the array.
    constexpr std::array names{"home page", "blank", "playing", "instructions in play", "rejected", "press in preview"};
    return names[static_cast<std::size_t>(s)];
}

// One row of the key table: the state and key to try, then what must come back and what must be
// left behind. The two last members have defaults, so a row gives them just where the page or the
// button matters.
struct KeyCase {
    State state;
    GameKey key;
    KeyAction action;
    bool helpShownAfter;
    bool gameOnAfter;
    int pageAfter = 0;
    // Compared for ShowInstructions alone; in a row with another action its value has no effect.
    bool withButton = false;
};

constexpr KeyAction kNone = KeyAction::None;

// Every key in every state: what the view is told to do, and the flags it leaves.
const KeyCase kKeyCases[] = {
    // Home page: the pages turn, Space clears, F2 and End do nothing.
    {State::HomePage, GameKey::F1, kNone, true, false},
    {State::HomePage, GameKey::PageDown, KeyAction::ShowInstructions, true, false, 1, true},
    {State::HomePage, GameKey::PageUp, KeyAction::ShowInstructions, true, false, 1, true},
    {State::HomePage, GameKey::Space, KeyAction::ClearToWhite, false, false},
    {State::HomePage, GameKey::F2, KeyAction::ShowSummaryAgain, true, false},
    {State::HomePage, GameKey::End, kNone, true, false},
    {State::HomePage, GameKey::Other, kNone, true, false},
    // Blank: F1 brings the home page back, F2 the last summary.
    {State::Blank, GameKey::F1, KeyAction::ShowInstructions, true, false, 0, true},
    {State::Blank, GameKey::PageDown, kNone, false, false},
    {State::Blank, GameKey::Space, kNone, false, false},
    {State::Blank, GameKey::F2, KeyAction::ShowSummaryAgain, false, false},
    {State::Blank, GameKey::End, kNone, false, false},
    // Playing: F1 shows the instructions without the button, End quits.
    {State::Playing, GameKey::F1, KeyAction::ShowInstructions, true, true, 0, false},
    {State::Playing, GameKey::PageUp, kNone, false, true},
    {State::Playing, GameKey::Space, kNone, false, true},
    {State::Playing, GameKey::F2, kNone, false, true},
    {State::Playing, GameKey::End, KeyAction::QuitGame, false, false},
    // Instructions over a game: Space brings the board back.
    {State::InstructionsInPlay, GameKey::F1, kNone, true, true},
    {State::InstructionsInPlay, GameKey::PageDown, KeyAction::ShowInstructions, true, true, 1, false},
    {State::InstructionsInPlay, GameKey::Space, KeyAction::ShowBoard, false, true},
    {State::InstructionsInPlay, GameKey::F2, kNone, true, true},
    {State::InstructionsInPlay, GameKey::End, KeyAction::QuitGame, true, false},
    {State::InstructionsInPlay, GameKey::Escape, kNone, true, true},
    // A refused picture's message silences the keys but for those that put it away; a game that
    // was on stays ended.
    {State::Rejected, GameKey::PageDown, kNone, true, true},
    {State::Rejected, GameKey::End, kNone, true, true},
    {State::Rejected, GameKey::F2, kNone, true, true},
    {State::Rejected, GameKey::Space, KeyAction::DismissRefusal, false, false},
    {State::Rejected, GameKey::F1, KeyAction::DismissRefusal, false, false},
    {State::Rejected, GameKey::Escape, KeyAction::DismissRefusal, false, false},
    // A press during the preview silences every key.
    {State::PressInPreview, GameKey::F1, kNone, false, true},
    {State::PressInPreview, GameKey::End, kNone, false, true},
};

// Builds a new state for each row, presses the key once and compares the action with the flags
// left behind. Some actions bring further checks on the outcome or on the state.
TEST(Keys, EveryKeyInEveryState)
{
    // The names follow the numeric order of the keys from F1 to Escape. The bound is checked
    // before the array is read, so a key past the end prints as Other or as its number instead of
    // reading outside it.
    const auto keyName = [](GameKey key) -> std::string {
        constexpr std::array names = {"F1", "PageUp", "PageDown", "Space", "F2", "End", "Escape"};
        const auto index = static_cast<std::size_t>(key);
        return index < names.size() ? names[index] : key == GameKey::Other ? "Other" : std::to_string(index);
    };
    for (const KeyCase& c : kKeyCases) {
        SCOPED_TRACE(::testing::Message() << nameOf(c.state) << ", " << keyName(c.key));
        // Made afresh for every row because onKey changes it; sharing one state would let an
        // earlier key decide a later row.
        GameState state = stateOf(c.state);
        const FakeClock clock;
        const KeyOutcome outcome = onKey(state, c.key, clock);
        EXPECT_EQ(outcome.action, c.action);
        EXPECT_EQ(state.ui.flags.m_bHelpShown, c.helpShownAfter);
        EXPECT_EQ(state.position.course.m_bGameOn, c.gameOnAfter);
        EXPECT_EQ(state.ui.flags.m_nHelpPage, c.pageAfter);
        if (c.action == KeyAction::ShowInstructions) {
            EXPECT_EQ(outcome.withButton, c.withButton);
        }
        // Putting the message away has to clear the refusal itself, or the next full paint would
        // choose the refusal's screen again. The file name becomes a single space, not an empty
        // string.
        if (c.action == KeyAction::DismissRefusal) {
            EXPECT_EQ(state.ui.flags.m_nLoadStatus, LoadStatus::Accepted);
            EXPECT_EQ(state.screen.texts.m_strFileName, " ");
        }
        if (c.action == KeyAction::QuitGame) {
            // Compares just the start of the summary, so what follows the score is left open. No
            // move was made in either state that can quit, hence the score of 0.
            EXPECT_TRUE(outcome.ending.summary.starts_with("QUIT!\r\n\r\nScore: 0\r\n"));
            EXPECT_EQ(outcome.ending.sound, SoundId::Quit);
        }
    }
}

// Each repeat of a held key counts as a press of its own, so the page flips every time.
TEST(Keys, HeldPageDownTurnsThePageAtEveryRepeat)
{
    // One state serves all five presses, since the page reached by one is where the next begins.
    GameState state = stateOf(State::HomePage);
    const FakeClock clock;
    for (int repeat = 1; repeat <= 5; ++repeat) {
        EXPECT_EQ(onKey(state, GameKey::PageDown, clock).action, KeyAction::ShowInstructions);
        // There are two pages, 0 and 1: presses 1 to 5 leave pages 1, 0, 1, 0, 1.
        EXPECT_EQ(state.ui.flags.m_nHelpPage, repeat % 2);
    }
}

// Fixes which reason wins when two apply. An unread name turns an accepted or out-of-range picture
// into WrongExtension, but a picture that is too big is reported as TooBig whether or not its name
// was read.
TEST(ScreenChoice, ANewPictureIsPlayedOrToldWhyNot)
{
    const struct {
        const char* name;
        LoadStatus status;
        bool nameRead;
        Screen screen;
    } cases[] = {
        {"accepted picture", LoadStatus::Accepted, true, Screen::NewGame},
        {"accepted picture, name not read", LoadStatus::Accepted, false, Screen::WrongExtension},
        {"too big", LoadStatus::TooBig, true, Screen::TooBig},
        {"too big, name not read", LoadStatus::TooBig, false, Screen::TooBig},
        {"too small", LoadStatus::TooSmall, true, Screen::TooSmall},
        {"size out of range", LoadStatus::OutOfRange, true, Screen::SizeOutOfRange},
        {"size out of range, name not read", LoadStatus::OutOfRange, false, Screen::WrongExtension},
    };
    for (const auto& c : cases) {
        PictureNews news;
        news.status = c.status;
        news.nameRead = c.nameRead;
        EXPECT_EQ(screenForNews(news), c.screen) << c.name;
        // The recent-file list takes exactly the pictures whose screen starts a game.
        EXPECT_EQ(startsGame(news), c.screen == Screen::NewGame) << c.name;
    }
}

// Shows the order in which a full repaint decides: a refusal comes first, then a preview, then a
// game that is on, and the home page is what remains. So a picture that is too big hides a game in
// play, and a preview over a game gives NewGame and not Board.
TEST(ScreenChoice, APaintOfTheWholeWindowTellsARefusalAgainAndChoosesAPreviewsScrambleAgain)
{
    const struct {
        const char* name;
        LoadStatus status;
        bool preview;
        bool gameOn;
        Screen screen;
    } cases[] = {
        {"start, no picture", LoadStatus::Accepted, false, false, Screen::HomePage},
        {"too big, at every paint", LoadStatus::TooBig, false, true, Screen::TooBig},
        {"too small", LoadStatus::TooSmall, false, false, Screen::TooSmall},
        {"size out of range", LoadStatus::OutOfRange, false, false, Screen::SizeOutOfRange},
        {"preview under way", LoadStatus::Accepted, true, false, Screen::NewGame},
        {"preview over a game", LoadStatus::Accepted, true, true, Screen::NewGame},
        {"game on", LoadStatus::Accepted, false, true, Screen::Board},
        {"game over", LoadStatus::Accepted, false, false, Screen::HomePage},
    };
    for (const auto& c : cases) {
        // Each case sets all three deciding flags on a new state, so no case depends on the one
        // before it.
        GameState state = newGameState(0);
        state.ui.flags.m_nLoadStatus = c.status;
        state.position.course.m_bPreviewTimer = c.preview;
        state.position.course.m_bGameOn = c.gameOn;
        EXPECT_EQ(screenForRedraw(state), c.screen) << c.name;
    }
}

} // namespace
} // namespace tamri
