// A game controller plays through the keys' own inputs: every control against the key it stands
// for, the sticks' and triggers' dead zone, several pads at once, a pad pulled out mid-look, and
// the names the short help gives the controls.
#include "puzzle/Dispatch.h"
#include "puzzle/PadNames.h"
#include "puzzle/PadReader.h"

#include "PuzzleFakes.h"
#include "ScrambledGames.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <utility>
#include <vector>

namespace tamri {
namespace {

using testing::FakeClock;
using Kind = PadEvent::Kind;

// These builders fill the fields an event kind does not use with fixed values: LeftX and 0 for
// buttons, Other for axes. The family is Xbox unless a test writes its event out in full.
PadEvent down(PadButton button, int pad = 0)
{
    return {Kind::ButtonDown, pad, button, PadAxis::LeftX, 0, PadFamily::Xbox};
}
PadEvent up(PadButton button, int pad = 0)
{
    return {Kind::ButtonUp, pad, button, PadAxis::LeftX, 0, PadFamily::Xbox};
}
// A stick's negative values mean left or up, and a trigger at rest is 0. The value is not clamped
// here, so a test can send one beyond the range of a real axis.
PadEvent axis(PadAxis which, int value, int pad = 0)
{
    return {Kind::Axis, pad, PadButton::Other, which, value, PadFamily::Xbox};
}
PadEvent unplugged(int pad = 0)
{
    return {Kind::Removed, pad, PadButton::Other, PadAxis::LeftX, 0, PadFamily::Xbox};
}
std::vector<PadEvent> click(PadButton button)
{
    return {down(button), up(button)};
}

// A pad action reduced to what can be compared and printed.
struct Said {
    Input::Kind kind = Input::Kind::Key;
    GameKey key = GameKey::Other;
    std::optional<PadCommand> command;
    friend bool operator==(const Said&, const Said&) = default;
    friend void PrintTo(const Said& said, std::ostream* out)
    {
        if (said.command)
            *out << "command " << static_cast<int>(*said.command);
        else
            *out << "input " << static_cast<int>(said.kind) << " key " << static_cast<int>(said.key);
    }
};
Said key(GameKey k) { return {Input::Kind::Key, k, {}}; }
Said command(PadCommand c) { return {Input::Kind::Key, GameKey::Other, c}; }
const Said kPeekStart{Input::Kind::PeekStart, GameKey::Other, {}};
const Said kPeekEnd{Input::Kind::PeekEnd, GameKey::Other, {}};

std::vector<Said> said(const std::vector<PadAction>& actions)
{
    std::vector<Said> out;
    // An action holds either an input or a command. The command is dereferenced unchecked, so this
    // relies on it being there whenever the input is not.
    for (const PadAction& action : actions)
        out.push_back(action.input() ? Said{action.input()->kind, action.input()->key, {}}
                                     : command(*action.command()));
    return out;
}

std::vector<Said> readAll(PadReader& reader, const std::vector<PadEvent>& events)
{
    std::vector<Said> out;
    // One reader takes all the events in order, because what an event means depends on what was
    // held or pushed before it.
    for (const PadEvent& event : events)
        for (const Said& s : said(reader.read(event)))
            out.push_back(s);
    return out;
}

// A seeded game just scrambled, its keyboard cell shown mid-board, on the 1280 x 1024 layout.
GameState padGame()
{
    // The order below matters: the history and the painted map are taken from the position after
    // the scramble has replaced it, otherwise both would describe the new state's board.
    GameState state = newGameState(0);
    state.screen.layout.m_bLayoutDone = true;
    state.screen.layout.m_rcClient = {0, 0, 1280, 1000};
    placeGrid(state.screen.board, 72, 104, 57);
    state.position = testing::scrambledGame(kHard, 5);
    state.position.facts.difficulty = kHard;
    state.history = startHistory(state.position);
    state.screen.painted = state.position.board.m_mapShown;
    // Mid-board there is room on all four sides, so a step in any direction moves the cell and
    // none is stopped by an edge.
    state.ui.aids.cursorCell = {8, 6};
    state.ui.aids.cursorShown = true;
    return state;
}

// The instructions shown with no game on are what make this the home page, where the difficulty
// key has an effect.
GameState padHomePage()
{
    GameState state = newGameState(0);
    state.screen.layout.m_bLayoutDone = true;
    state.screen.layout.m_rcButton = {1100, 800, 1200, 900};
    state.ui.flags.m_bHelpShown = true;
    return state;
}

// What the window does with a pad's actions: inputs go to dispatch, Back goes as the key it
// stands for on the screen as it is; the other commands are the window's own.
void playPad(GameState& state, const std::vector<PadAction>& actions)
{
    // Clock and generator are new for each call, which through playPadEvents means for each event,
    // while playKeys makes one pair for its whole list. The comparisons therefore suit inputs
    // whose effect does not hang on earlier draws or on time passed between them.
    FakeClock clock;
    RandomGenerator random(1);
    for (const PadAction& action : actions) {
        // onScreen may swap the key for another according to the screen: over the home page's
        // instructions the D-pad's cell keys turn pages. It is asked anew for each input, since
        // the action before may have changed the screen.
        if (const Input* input = action.input())
            dispatch(state, onScreen(state, *input), clock, random);
        else if (action.command() == PadCommand::Back)
            dispatch(state, Input::keyPress(backKey(state)), clock, random);
    }
}

void playPadEvents(GameState& state, PadReader& reader, const std::vector<PadEvent>& events)
{
    for (const PadEvent& event : events)
        playPad(state, reader.read(event));
}

void playKeys(GameState& state, const std::vector<Input>& inputs)
{
    FakeClock clock;
    RandomGenerator random(1);
    // Keys go to dispatch as given, without onScreen, so a test has to name the key that applies
    // on that screen, such as PageDown instead of CellRight.
    for (const Input& input : inputs)
        dispatch(state, input, clock, random);
}

// Everything an input may change that the player can see or the game keeps.
void expectSameGame(const GameState& pad, const GameState& keys)
{
    // Checked field by field, so a failure names the part that differs. The help page is not among
    // them; the test that turns the pages checks it itself.
    EXPECT_EQ(pad.position, keys.position);
    EXPECT_EQ(pad.history, keys.history);
    EXPECT_EQ(pad.ui.aids.cursorCell, keys.ui.aids.cursorCell);
    EXPECT_EQ(pad.ui.aids.cursorShown, keys.ui.aids.cursorShown);
    EXPECT_EQ(pad.ui.aids.peeking, keys.ui.aids.peeking);
    EXPECT_EQ(pad.ui.aids.hint, keys.ui.aids.hint);
    EXPECT_EQ(pad.ui.flags.m_bHelpShown, keys.ui.flags.m_bHelpShown);
    EXPECT_EQ(pad.ui.flags.m_nDifficulty, keys.ui.flags.m_nDifficulty);
    EXPECT_EQ(pad.ui.flags.m_nLoadStatus, keys.ui.flags.m_nLoadStatus);
    EXPECT_EQ(pad.screen.painted, keys.screen.painted);
}

bool sameGame(const GameState& a, const GameState& b)
{
    // Answers yes or no instead of failing, because its caller wants a difference: it guards
    // against rows whose keys do nothing. cursorShown and painted are left out, so a change in
    // those alone does not count.
    return a.position == b.position && a.history == b.history && a.ui.aids.cursorCell == b.ui.aids.cursorCell &&
           a.ui.aids.peeking == b.ui.aids.peeking && a.ui.aids.hint == b.ui.aids.hint &&
           a.ui.flags.m_bHelpShown == b.ui.flags.m_bHelpShown &&
           a.ui.flags.m_nDifficulty == b.ui.flags.m_nDifficulty &&
           a.ui.flags.m_nLoadStatus == b.ui.flags.m_nLoadStatus;
}

// Pad events are played on one copy of a state and the matching keys on another, and the two games
// must come out equal. This checks the reader's choice of action together with what dispatch makes
// of it.
TEST(PadReader, EveryControlPlaysTheGameAsItsKeyDoes)
{
    using B = PadButton;
    using A = PadAxis;
    const std::function<GameState()> inGame = padGame;
    const std::function<GameState()> home = padHomePage;
    const std::function<GameState()> helpOverGame = [] {
        GameState state = padGame();
        state.ui.flags.m_bHelpShown = true;
        return state;
    };
    const std::function<GameState()> refused = [] {
        GameState state = padGame();
        state.ui.flags.m_nLoadStatus = LoadStatus::TooBig;
        return state;
    };
    // The row keys go up-left and down-right, the column keys down-left and up-right. The right
    // stick reaches each of the four by a push along the same diagonal.
    const Input q = Input::keyPress(GameKey::TurnRowUpLeft);
    const Input c = Input::keyPress(GameKey::TurnRowDownRight);
    const Input z = Input::keyPress(GameKey::TurnColumnDownLeft);
    const Input e = Input::keyPress(GameKey::TurnColumnUpRight);
    const struct {
        const char* name;
        std::function<GameState()> start;
        // The right stick's rows need two events, one per axis: after RightX = -23000 the stick
        // lies along an axis and gives nothing, then RightY = -23000 completes the up-left
        // diagonal. In the row with the left stick leaning, 9000 across stays under the 16384
        // needed to act, so the push up decides.
        std::vector<PadEvent> pad;
        std::vector<Input> keys;
    } cases[] = {
        {"D-pad left", inGame, click(B::DPadLeft), {Input::keyPress(GameKey::CellLeft)}},
        {"D-pad right", inGame, click(B::DPadRight), {Input::keyPress(GameKey::CellRight)}},
        {"D-pad up", inGame, click(B::DPadUp), {Input::keyPress(GameKey::CellUp)}},
        {"D-pad down", inGame, click(B::DPadDown), {Input::keyPress(GameKey::CellDown)}},
        {"left stick left", inGame, {axis(A::LeftX, -20000)}, {Input::keyPress(GameKey::CellLeft)}},
        {"left stick right", inGame, {axis(A::LeftX, 32767)}, {Input::keyPress(GameKey::CellRight)}},
        {"left stick up", inGame, {axis(A::LeftY, -32768)}, {Input::keyPress(GameKey::CellUp)}},
        {"left stick down", inGame, {axis(A::LeftY, 20000)}, {Input::keyPress(GameKey::CellDown)}},
        {"left stick leaning up", inGame, {axis(A::LeftX, 9000), axis(A::LeftY, -20000)},
         {Input::keyPress(GameKey::CellUp)}},
        {"left shoulder", inGame, click(B::LeftShoulder), {q}},
        {"right shoulder", inGame, click(B::RightShoulder), {c}},
        {"left trigger", inGame, {axis(A::LeftTrigger, 32767), axis(A::LeftTrigger, 0)}, {z}},
        {"right trigger", inGame, {axis(A::RightTrigger, 20000), axis(A::RightTrigger, 0)}, {e}},
        {"right stick up-left", inGame, {axis(A::RightX, -23000), axis(A::RightY, -23000)}, {q}},
        {"right stick down-right", inGame, {axis(A::RightX, 23000), axis(A::RightY, 23000)}, {c}},
        {"right stick down-left", inGame, {axis(A::RightY, 23000), axis(A::RightX, -23000)}, {z}},
        {"right stick up-right", inGame, {axis(A::RightY, -23000), axis(A::RightX, 23000)}, {e}},
        {"X held", inGame, {down(B::West)}, {Input::peekStart()}},
        {"X held and let go", inGame, click(B::West), {Input::peekStart(), Input::peekEnd()}},
        {"Y", inGame, click(B::North), {Input::keyPress(GameKey::Hint)}},
        {"Y twice", inGame, {down(B::North), up(B::North), down(B::North), up(B::North)},
         {Input::keyPress(GameKey::Hint), Input::keyPress(GameKey::Hint)}},
        {"View on the home page", home, click(B::Back), {Input::keyPress(GameKey::Difficulty)}},
        {"B on the instructions over a game", helpOverGame, click(B::East), {Input::keyPress(GameKey::Space)}},
        {"B on a refused picture", refused, click(B::East), {Input::keyPress(GameKey::Escape)}},
        {"a walk and a turn", inGame,
         {down(B::DPadRight), up(B::DPadRight), axis(A::LeftY, 30000), axis(A::LeftY, 0),
          axis(A::RightX, -30000), axis(A::RightY, 30000), axis(A::RightX, 0), axis(A::RightY, 0)},
         {Input::keyPress(GameKey::CellRight), Input::keyPress(GameKey::CellDown), z}},
    };
    for (const auto& tried : cases) {
        SCOPED_TRACE(tried.name);
        const GameState start = tried.start();
        GameState byPad = start;
        GameState byKeys = start;
        PadReader reader;
        playPadEvents(byPad, reader, tried.pad);
        playKeys(byKeys, tried.keys);
        ASSERT_FALSE(sameGame(byKeys, start)) << "the keys must do something here for the check to mean anything";
        expectSameGame(byPad, byKeys);
    }
}

// The reader acts on changes, not on messages: a second press with no release between adds
// nothing, and neither does the release of a button it did not see go down. Otherwise a stray
// release of X could end a look that had not begun.
TEST(PadReader, ButtonsForTheWindowAndControlsThatMeanNothing)
{
    using B = PadButton;
    const struct {
        const char* name;
        // The out-of-range value is written as -2147483647 - 1 because 2147483648 does not fit an
        // int. It is the smallest int, so taking its absolute value as an int would overflow, yet
        // it must read as a push to the left.
        std::vector<PadEvent> events;
        std::vector<Said> expected;
    } cases[] = {
        {"A", click(B::South), {command(PadCommand::Confirm)}},
        {"B", click(B::East), {command(PadCommand::Back)}},
        {"Start", click(B::Start), {command(PadCommand::Menu)}},
        {"Guide", click(B::Guide), {}},
        {"stick clicks", {down(B::LeftStick), up(B::LeftStick), down(B::RightStick), up(B::RightStick)}, {}},
        {"an unknown button", click(B::Other), {}},
        {"a press sent twice", {down(B::LeftShoulder), down(B::LeftShoulder)}, {key(GameKey::TurnRowUpLeft)}},
        {"a release never pressed", {up(B::West), up(B::DPadLeft)}, {}},
        {"X's press sent twice", {down(B::West), down(B::West), up(B::West)}, {kPeekStart, kPeekEnd}},
        {"a pad plugged in", {{Kind::Added, 3, B::Other, PadAxis::LeftX, 0, PadFamily::Nintendo}}, {}},
        {"a value out of range", {axis(PadAxis::LeftX, -2147483647 - 1)}, {key(GameKey::CellLeft)}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PadReader reader;
        EXPECT_EQ(readAll(reader, c.events), c.expected);
    }
}

// Each step is one axis event and what it must give; a stick's other axis keeps its last value.
struct AxisStep {
    PadAxis axis;
    int value;
    std::optional<GameKey> acts;
};

// A control acts on reaching 16384 and is ready again after falling well below that: 16383 gives
// nothing, 9000 on the way back does not re-arm, 8191 does. The gap keeps a stick trembling near
// the threshold from acting over and over. A stick is ready again once both its axes are back, so
// swinging it from one side to the other acts once.
TEST(PadReader, SticksAndTriggersActOncePerPushPastTheDeadZone)
{
    using A = PadAxis;
    const auto Left = GameKey::CellLeft;
    const auto Right = GameKey::CellRight;
    // In the right stick's long row, the first swing to (20000, 20000) gives nothing, because Y
    // was still out each time X passed through 0. Once both axes have returned to 0, the same
    // diagonal turns a row down-right.
    const struct {
        const char* name;
        // In the sweep row the stick is already fully down while X grows: (-10000, 32767) still
        // counts as along the axis, (-23000, 32767) as the diagonal. Lying along an axis must not
        // use up the push.
        std::vector<AxisStep> steps;
    } cases[] = {
        {"drift inside the dead zone never acts",
         {{A::LeftX, 15000, {}}, {A::LeftX, -15000, {}}, {A::LeftY, 16383, {}}, {A::LeftX, 0, {}}}},
        {"out, back, out acts twice",
         {{A::LeftX, 16384, Right}, {A::LeftX, 5000, {}}, {A::LeftX, -20000, Left}, {A::LeftX, 0, {}}}},
        {"held out acts once",
         {{A::LeftX, 20000, Right}, {A::LeftX, 32767, {}}, {A::LeftY, 32767, {}}, {A::LeftX, -32768, {}}}},
        {"back only as far as the dead zone's edge does not re-arm",
         {{A::LeftX, 20000, Right}, {A::LeftX, 9000, {}}, {A::LeftX, 20000, {}}, {A::LeftX, 8191, {}},
          {A::LeftX, 20000, Right}}},
        {"the other axis still out keeps the stick out",
         {{A::LeftX, 20000, Right}, {A::LeftY, 20000, {}}, {A::LeftX, 0, {}}, {A::LeftY, 30000, {}},
          {A::LeftY, 0, {}}, {A::LeftY, 30000, GameKey::CellDown}}},
        {"a trigger acts once per pull",
         {{A::LeftTrigger, 10000, {}}, {A::LeftTrigger, 32767, GameKey::TurnColumnDownLeft},
          {A::LeftTrigger, 12000, {}}, {A::LeftTrigger, 32767, {}}, {A::LeftTrigger, 0, {}},
          {A::LeftTrigger, 16384, GameKey::TurnColumnDownLeft}}},
        {"the two triggers apart",
         {{A::LeftTrigger, 32767, GameKey::TurnColumnDownLeft}, {A::RightTrigger, 32767, GameKey::TurnColumnUpRight},
          {A::LeftTrigger, 0, {}}, {A::RightTrigger, 32767, {}}}},
        {"the right stick along an axis does nothing",
         {{A::RightX, 32767, {}}, {A::RightX, 0, {}}, {A::RightY, -32768, {}}, {A::RightY, 0, {}}}},
        {"the right stick turns once per push to a diagonal",
         {{A::RightX, -20000, {}}, {A::RightY, -20000, GameKey::TurnRowUpLeft}, {A::RightX, -30000, {}},
          {A::RightY, -25000, {}}, {A::RightX, 0, {}}, {A::RightY, 20000, {}}, {A::RightX, 20000, {}},
          {A::RightX, 0, {}}, {A::RightY, 0, {}}, {A::RightY, 20000, {}},
          {A::RightX, 20000, GameKey::TurnRowDownRight}}},
        {"the right stick swept from an axis to a diagonal turns there",
         {{A::RightY, 32767, {}}, {A::RightX, -10000, {}}, {A::RightX, -23000, GameKey::TurnColumnDownLeft},
          {A::RightX, 0, {}}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PadReader reader;
        for (std::size_t i = 0; i < c.steps.size(); ++i) {
            // The step number goes into the trace because a case's steps share one reader, and one
            // wrong step can upset those after it.
            SCOPED_TRACE(::testing::Message() << "step " << i);
            const AxisStep& step = c.steps[i];
            const std::vector<Said> expected =
                step.acts ? std::vector<Said>{key(*step.acts)} : std::vector<Said>{};
            EXPECT_EQ(said(reader.read(axis(step.axis, step.value))), expected);
        }
    }
}

// Nothing here waits for time to pass: repeating() tells whether a direction is to be repeated and
// repeat() gives its input each time it is asked, without using up the hold. The pace is left to
// the caller.
TEST(PadReader, AHeldDirectionRepeatsUntilLetGo)
{
    PadReader reader;
    EXPECT_FALSE(reader.repeating());
    reader.read(down(PadButton::DPadLeft));
    EXPECT_EQ(reader.heldDirection(0), GameKey::CellLeft);
    ASSERT_TRUE(reader.repeat());
    EXPECT_EQ(said({PadAction{*reader.repeat()}}), std::vector<Said>{key(GameKey::CellLeft)});

    // As on a keyboard the direction pressed last repeats, and stops when let go.
    reader.read(down(PadButton::DPadUp));
    EXPECT_EQ(reader.heldDirection(0), GameKey::CellUp);
    EXPECT_EQ(said({PadAction{*reader.repeat()}}), std::vector<Said>{key(GameKey::CellUp)});
    // Left goes up while Up, pressed later, is still held, so a release has to be matched against
    // the direction being repeated before it stops anything.
    reader.read(up(PadButton::DPadLeft));
    EXPECT_TRUE(reader.repeating()) << "letting go of an earlier direction leaves the last one";
    reader.read(up(PadButton::DPadUp));
    EXPECT_FALSE(reader.repeating());
    EXPECT_FALSE(reader.heldDirection(0));

    // A stick held out is not a key held down.
    reader.read(axis(PadAxis::LeftX, 32767));
    EXPECT_FALSE(reader.repeating());

    // Another pad's direction takes the repeat over; its going away stops it, not the first pad's hold.
    reader.read(down(PadButton::DPadRight, 1));
    // Both pads now hold a direction. The holds are kept per pad, but there is a single repeat,
    // which belongs to the latest press and does not fall back to pad 1 when pad 2 goes.
    reader.read(down(PadButton::DPadDown, 2));
    EXPECT_EQ(said({PadAction{*reader.repeat()}}), std::vector<Said>{key(GameKey::CellDown)});
    reader.read(unplugged(2));
    EXPECT_FALSE(reader.repeating());
    EXPECT_FALSE(reader.heldDirection(2));
    EXPECT_EQ(reader.heldDirection(1), GameKey::CellRight);
}

TEST(PadReader, RepeatsMoveTheCellAsHeldArrowKeysDo)
{
    GameState byPad = padGame();
    GameState byKeys = padGame();
    PadReader reader;
    playPadEvents(byPad, reader, {down(PadButton::DPadLeft)});
    for (int i = 0; i < 3; ++i)
        playPad(byPad, {PadAction{*reader.repeat()}});
    // One press and three repeats make four steps, matched by four left keys; the cell goes from
    // column 6 to 6 - 4 = 2 in row 8.
    playKeys(byKeys, std::vector<Input>(4, Input::keyPress(GameKey::CellLeft)));
    expectSameGame(byPad, byKeys);
    EXPECT_EQ(byPad.ui.aids.cursorCell, (CellRef{8, 2}));
}

TEST(PadReader, TwoPadsInterleavedGiveOneActionPerEvent)
{
    using A = PadAxis;
    using B = PadButton;
    // All the steps run on one reader, so each expectation depends on the steps before it and the
    // rows cannot be reordered. When pad 1 lets its trigger back to 0, pad 0's is still pulled, so
    // the 30000 that follows from pad 0 gives nothing.
    const struct {
        PadEvent event;
        std::vector<Said> expected;
    } steps[] = {
        {axis(A::LeftX, 20000, 0), {key(GameKey::CellRight)}},
        {axis(A::LeftX, -20000, 1), {key(GameKey::CellLeft)}},
        {axis(A::LeftX, 30000, 0), {}},
        {axis(A::LeftX, 0, 1), {}},
        {axis(A::LeftX, -20000, 1), {key(GameKey::CellLeft)}},
        {down(B::LeftShoulder, 0), {key(GameKey::TurnRowUpLeft)}},
        {down(B::LeftShoulder, 1), {key(GameKey::TurnRowUpLeft)}},
        {up(B::LeftShoulder, 0), {}},
        {axis(A::RightTrigger, 32767, 1), {key(GameKey::TurnColumnUpRight)}},
        {axis(A::RightTrigger, 32767, 0), {key(GameKey::TurnColumnUpRight)}},
        {axis(A::RightTrigger, 0, 1), {}},
        {axis(A::RightTrigger, 30000, 0), {}},
        // One look for the two pads: the first X begins it, the last one let go ends it.
        {down(B::West, 0), {kPeekStart}},
        {down(B::West, 1), {}},
        {up(B::West, 0), {}},
        {up(B::West, 1), {kPeekEnd}},
        {down(B::North, 1), {key(GameKey::Hint)}},
        {down(B::North, 0), {key(GameKey::Hint)}},
    };
    PadReader reader;
    for (std::size_t i = 0; i < std::size(steps); ++i) {
        SCOPED_TRACE(::testing::Message() << "step " << i);
        EXPECT_EQ(said(reader.read(steps[i].event)), steps[i].expected);
    }
}

TEST(PadReader, APadPulledOutEndsItsLookAndSaysSo)
{
    GameState state = padGame();
    PadReader reader;
    playPad(state, reader.read(down(PadButton::West)));
    ASSERT_TRUE(state.ui.aids.peeking);
    // No release of X arrives here, so the reader has to end the look from its own record. The end
    // comes first, so the game leaves the look before the window is told of the loss.
    const std::vector<PadAction> gone = reader.read(unplugged());
    EXPECT_EQ(said(gone), (std::vector<Said>{kPeekEnd, command(PadCommand::Unplugged)}));
    playPad(state, gone);
    EXPECT_FALSE(state.ui.aids.peeking);

    // Plugged in again, it starts afresh: nothing it held before is let go a second time.
    EXPECT_EQ(readAll(reader, {up(PadButton::West), unplugged()}), std::vector<Said>{command(PadCommand::Unplugged)});

    // While another pad still holds its X the look goes on.
    playPadEvents(state, reader, {down(PadButton::West, 1), down(PadButton::West, 2)});
    ASSERT_TRUE(state.ui.aids.peeking);
    // Pad 2 keeps its X down, so the look outlives pad 1 and its end waits for pad 2's release.
    EXPECT_EQ(said(reader.read(unplugged(1))), std::vector<Said>{command(PadCommand::Unplugged)});
    EXPECT_EQ(said(reader.read(up(PadButton::West, 2))), std::vector<Said>{kPeekEnd});

    // Its sticks are forgotten with it: a push after its return acts at once.
    reader.read(axis(PadAxis::LeftX, 32767, 4));
    reader.read(unplugged(4));
    // No event centres the stick between the two pushes. If its old position were kept, this push
    // would be taken for the same one still held and give nothing.
    EXPECT_EQ(said(reader.read(axis(PadAxis::LeftX, 32767, 4))), std::vector<Said>{key(GameKey::CellRight)});
}

// Buttons mashed where the board takes no play change the game no more than the same keys do.
TEST(PadReader, MashedButtonsDuringThePreviewAndAfterTheEndDoWhatTheKeysDo)
{
    const struct {
        const char* name;
        void (*set)(GameState&);
    } states[] = {
        {"the preview", [](GameState& s) { s.position.course.m_bPreviewTimer = true; }},
        {"a press during the preview", [](GameState& s) { s.ui.flags.m_bPressInPreview = true; }},
        {"after the end", [](GameState& s) { s.position.course.m_bGameOn = false; }},
        {"a summary under way", [](GameState& s) { s.ui.summaryUnderWay = true; }},
    };
    using A = PadAxis;
    using B = PadButton;
    // Each button goes down and up on pad 0 and then on pad 1, so a button that stands for a key
    // gives that key twice running. The two presses of X do not overlap, which makes them two
    // separate looks.
    std::vector<PadEvent> mash;
    for (const B b : {B::DPadUp, B::DPadDown, B::DPadLeft, B::DPadRight, B::LeftShoulder, B::RightShoulder, B::North,
                      B::West, B::Back, B::East, B::South, B::Start, B::Guide, B::LeftStick, B::RightStick})
        for (int pad : {0, 1}) {
            mash.push_back(down(b, pad));
            mash.push_back(up(b, pad));
        }
    // The left stick gives CellRight and each trigger a column turn. RightX alone lies along an
    // axis and gives nothing; RightY = -32768 then completes up-right, a second TurnColumnUpRight.
    for (const auto& [which, value] : std::vector<std::pair<A, int>>{{A::LeftX, 32767},
                                                                     {A::LeftX, 0},
                                                                     {A::LeftTrigger, 32767},
                                                                     {A::RightTrigger, 32767},
                                                                     {A::RightX, 32767},
                                                                     {A::RightY, -32768}})
        mash.push_back(axis(which, value));
    // Spells out the keys the mash stands for, in the same order, so a change to one list needs
    // the same change in the other. A and Start give window commands, which playPad skips, while
    // Guide and the stick clicks give nothing; none of them has a key here.
    auto keysOf = [](GameKey back) {
        std::vector<Input> keys;
        for (const GameKey k : {GameKey::CellUp, GameKey::CellDown, GameKey::CellLeft, GameKey::CellRight,
                                GameKey::TurnRowUpLeft, GameKey::TurnRowDownRight, GameKey::Hint})
            keys.insert(keys.end(), 2, Input::keyPress(k));
        for (int pad = 0; pad < 2; ++pad) {
            keys.push_back(Input::peekStart());
            keys.push_back(Input::peekEnd());
        }
        keys.insert(keys.end(), 2, Input::keyPress(GameKey::Difficulty));
        keys.insert(keys.end(), 2, Input::keyPress(back));
        for (const GameKey k : {GameKey::CellRight, GameKey::TurnColumnDownLeft, GameKey::TurnColumnUpRight,
                                GameKey::TurnColumnUpRight})
            keys.push_back(Input::keyPress(k));
        return keys;
    };
    for (const auto& c : states) {
        SCOPED_TRACE(c.name);
        GameState start = padGame();
        c.set(start);
        GameState byPad = start;
        GameState byKeys = start;
        PadReader reader;
        playPadEvents(byPad, reader, mash);
        // The key for B is taken once, from the start state, while playPad asks again at each
        // press. The two lists match as long as the first press does not change what Back stands
        // for.
        playKeys(byKeys, keysOf(backKey(start)));
        expectSameGame(byPad, byKeys);
        // Pad and keys would also agree if both had turned a stripe, so the board is compared with
        // the start as well.
        EXPECT_EQ(byPad.position.board, start.position.board) << "no stripe turns here";
        EXPECT_FALSE(byPad.ui.aids.peeking);
    }
}

// The reader does not know the screen and gives the same cell key in both places; onScreen, called
// in playPad, makes it a page key over the home page's instructions.
TEST(PadReader, TheDPadTurnsTheInstructionsPagesAndMovesTheCellOverAGame)
{
    const struct {
        const char* name;
        PadButton button;
        int pageBefore;
        int pageAfter;
    } pages[] = {
        {"right to page 2", PadButton::DPadRight, 0, 1},
        {"down to page 2", PadButton::DPadDown, 0, 1},
        {"left back to page 1", PadButton::DPadLeft, 1, 0},
        {"up back to page 1", PadButton::DPadUp, 1, 0},
    };
    for (const auto& c : pages) {
        SCOPED_TRACE(c.name);
        GameState byPad = padHomePage();
        // Pages count from 0, so page 1 in the case names is 0 here. Starting on the other page
        // means the press has to change something.
        byPad.ui.flags.m_nHelpPage = c.pageBefore;
        GameState byKeys = byPad;
        PadReader reader;
        playPadEvents(byPad, reader, click(c.button));
        playKeys(byKeys, {Input::keyPress(c.pageAfter > c.pageBefore ? GameKey::PageDown : GameKey::PageUp)});
        EXPECT_EQ(byPad.ui.flags.m_nHelpPage, c.pageAfter);
        expectSameGame(byPad, byKeys);
    }
    // Over a game the same press is the arrow key's.
    GameState byPad = padGame();
    GameState byKeys = byPad;
    PadReader reader;
    playPadEvents(byPad, reader, click(PadButton::DPadRight));
    playKeys(byKeys, {Input::keyPress(GameKey::CellRight)});
    // Guards the comparison after it: two games in which neither cell moved would be equal too.
    EXPECT_NE(byPad.ui.aids.cursorCell, padGame().ui.aids.cursorCell);
    expectSameGame(byPad, byKeys);
}

TEST(PadReader, BackStandsForSpaceOverTheInstructionsAndEscapeElsewhere)
{
    const struct {
        const char* name;
        // The states are stored ready-made, the altered ones by lambdas called on the spot,
        // because nothing is played here. With the instructions shown the answer is Space with or
        // without a game; a refused picture gives Escape even when no game is on.
        GameState state;
        GameKey expected;
    } cases[] = {
        {"a game in play", padGame(), GameKey::Escape},
        {"the home page", padHomePage(), GameKey::Space},
        {"the instructions over a game",
         [] {
             GameState s = padGame();
             s.ui.flags.m_bHelpShown = true;
             return s;
         }(),
         GameKey::Space},
        {"a refused picture's message",
         [] {
             GameState s = newGameState(0);
             s.ui.flags.m_nLoadStatus = LoadStatus::TooSmall;
             return s;
         }(),
         GameKey::Escape},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(backKey(c.state), c.expected);
    }
}

// The place is fixed and the name is not: South is A on an Xbox pad, Cross on PlayStation and B on
// Nintendo, so a name from the wrong family would point the player to another button. For F::Other
// the names tried here are the Xbox ones.
TEST(PadNames, EachFamilyNamesTheButtonsByTheirPlace)
{
    using B = PadButton;
    using F = PadFamily;
    const struct {
        F family;
        B button;
        // Nintendo's minus is U+2212, so an ASCII hyphen would not match. B::Other has an empty
        // name, as it stands for no known place.
        std::string_view name;
    } buttons[] = {
        {F::Xbox, B::South, "A"}, {F::Xbox, B::East, "B"}, {F::Xbox, B::West, "X"}, {F::Xbox, B::North, "Y"},
        {F::Xbox, B::LeftShoulder, "LB"}, {F::Xbox, B::Back, "View"}, {F::Xbox, B::Start, "Menu"},
        {F::PlayStation, B::South, "Cross"}, {F::PlayStation, B::East, "Circle"},
        {F::PlayStation, B::West, "Square"}, {F::PlayStation, B::North, "Triangle"},
        {F::PlayStation, B::RightShoulder, "R1"}, {F::PlayStation, B::Start, "Options"},
        {F::Nintendo, B::South, "B"}, {F::Nintendo, B::East, "A"}, {F::Nintendo, B::West, "Y"},
        {F::Nintendo, B::North, "X"}, {F::Nintendo, B::LeftShoulder, "L"}, {F::Nintendo, B::Back, "\u2212"},
        {F::Nintendo, B::Start, "+"},
        {F::Other, B::South, "A"}, {F::Other, B::RightShoulder, "RB"},
        {F::Nintendo, B::Other, ""},
    };
    for (const auto& c : buttons) {
        SCOPED_TRACE(::testing::Message() << padFamilyName(c.family) << " " << c.name);
        EXPECT_EQ(buttonName(c.family, c.button), c.name);
    }
    const struct {
        F family;
        PadAxis axis;
        std::string_view name;
    } triggers[] = {
        {F::Xbox, PadAxis::LeftTrigger, "LT"}, {F::Xbox, PadAxis::RightTrigger, "RT"},
        {F::PlayStation, PadAxis::LeftTrigger, "L2"}, {F::PlayStation, PadAxis::RightTrigger, "R2"},
        {F::Nintendo, PadAxis::LeftTrigger, "ZL"}, {F::Nintendo, PadAxis::RightTrigger, "ZR"},
        {F::Other, PadAxis::RightTrigger, "RT"},
    };
    // The loop after this one walks the buttons by number from 0 up to B::Other, so B::Other has
    // to stay the last of PadButton; a button added behind it would escape the check for a missing
    // name.
    for (const auto& c : triggers) {
        SCOPED_TRACE(::testing::Message() << padFamilyName(c.family) << " " << c.name);
        EXPECT_EQ(axisName(c.family, c.axis), c.name);
    }
    // Every control a family can show has a name of its own there.
    for (const F family : {F::Xbox, F::PlayStation, F::Nintendo, F::Other})
        for (int b = 0; b < static_cast<int>(B::Other); ++b)
            EXPECT_FALSE(buttonName(family, static_cast<B>(b)).empty()) << padFamilyName(family) << " " << b;
}

} // namespace
} // namespace tamri
