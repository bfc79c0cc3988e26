// Game controllers that misbehave, or players who do, at the main window: a joystick SDL cannot
// map, sticks that drift, buttons mashed over the preview and the ending, two pads at once, and a
// pad pulled out while a button is held. None may crash, move twice or lose the game.
#include "tests/support/KeyPlan.h"
#include "tests/support/PadGame.h"

#include "puzzle/GameRecorder.h"
#include "puzzle/PadReader.h"
#include "puzzle/Pause.h"

#include <QClipboard>
#include <QGuiApplication>

#include <algorithm>
#include <array>
#include <ostream>
#include <vector>

namespace tamri {

// For GoogleTest to find beside the type.
static void PrintTo(CellRef cell, std::ostream* out)
{
    *out << "(" << cell.a << ", " << cell.b << ")";
}

namespace test {
namespace {

// What a player can see of the game: the board and its counts, the keyboard's cell, the look, the
// hint, the difficulty, and any menu or box over the window.
struct Seen {
    Position position;
    CellRef cursor;
    bool cursorShown = false;
    bool peeking = false;
    int hintLevel = 0;
    int difficulty = 0;
    bool helpShown = false;
    bool overWindow = false;

    friend bool operator==(const Seen&, const Seen&) = default;
};

void PrintTo(const Seen& seen, std::ostream* out)
{
    const Position& p = seen.position;
    *out << "{moves " << p.course.m_nMoves << (p.course.m_bGameOn ? ", on" : ", off")
         << (p.course.m_bPreviewTimer ? ", preview" : "") << (gamePaused(p) ? ", paused" : "") << ", cell ";
    PrintTo(seen.cursor, out);
    *out << (seen.cursorShown ? " shown" : "") << ", peeks "
         << p.facts.peeks << (seen.peeking ? " looking" : "") << ", hints " << p.facts.hints << " level "
         << seen.hintLevel << ", difficulty " << seen.difficulty << (seen.helpShown ? ", help" : "")
         << (seen.overWindow ? ", a menu or box up" : "") << "}";
}

CellRef stepped(CellRef cell, PadButton direction, int steps = 1)
{
    switch (direction) {
    case PadButton::DPadRight: return {cell.a, cell.b + steps};
    case PadButton::DPadLeft: return {cell.a, cell.b - steps};
    case PadButton::DPadUp: return {cell.a + steps, cell.b};
    case PadButton::DPadDown: return {cell.a - steps, cell.b};
    default: return cell;
    }
}

// Every control but Start, whose menu would take the presses that follow; and the sticks and
// triggers pushed all the way.
const std::vector<PadButton> kMashed{
    PadButton::South,        PadButton::East,          PadButton::West,       PadButton::North,
    PadButton::Back,         PadButton::Guide,         PadButton::LeftStick,  PadButton::RightStick,
    PadButton::LeftShoulder, PadButton::RightShoulder, PadButton::DPadUp,     PadButton::DPadDown,
    PadButton::DPadLeft,     PadButton::DPadRight};
// Inside a box A and B would close it: the mash there leaves them out.
const std::vector<PadButton> kMashedOverABox{PadButton::West,         PadButton::North,         PadButton::Back,
                                             PadButton::Guide,        PadButton::LeftStick,     PadButton::RightStick,
                                             PadButton::LeftShoulder, PadButton::RightShoulder, PadButton::DPadUp,
                                             PadButton::DPadDown,     PadButton::DPadLeft,      PadButton::DPadRight};

// Holds the records' answer until the test gives it, so that the summary is on its way for as long
// as the test likes; counts the games it was given.
struct HeldRecorder final : GameRecorder {
    int games = 0;
    std::function<void(PictureBests)> answer;
    void record(const FinishedGame&, std::function<void(PictureBests)> done) override
    {
        ++games;
        answer = std::move(done);
    }
};

class PadBadInput : public PadGame {
protected:
    const GameState& state() const { return g->view->state(); }
    Seen seen() const
    {
        const GameState& s = state();
        return {s.position,           s.ui.aids.cursorCell,      s.ui.aids.cursorShown,
                s.ui.aids.peeking,    s.ui.aids.hint.level,      s.ui.flags.m_nDifficulty,
                s.ui.flags.m_bHelpShown,
                QApplication::activePopupWidget() != nullptr || QApplication::activeModalWidget() != nullptr};
    }
    int moves() const { return state().position.course.m_nMoves; }

    void openPicture()
    {
        g->frame->openFile(g->h.writePicture("picture.bmp", 1024, 768));
        ASSERT_TRUE(QTest::qWaitFor([&] { return g->view->previewTimerActive(); }, 20000)) << "no preview";
    }
    // A game in play with its board up.
    void startGame()
    {
        ASSERT_NO_FATAL_FAILURE(openPicture());
        g->view->handle(Input::previewTick());
        ASSERT_TRUE(state().position.course.m_bGameOn);
    }
    // All of the main pad's changes before this have been taken: a button that does nothing.
    void fence() { tap(PadButton::LeftStick); }

    // Every control of `on` at once, then all let go.
    void mash(VirtualPad& on, const std::vector<PadButton>& buttons)
    {
        heard([&] {
            for (const PadButton button : buttons)
                on.press(button);
            on.setAxis(PadAxis::LeftX, 32767);
            on.setAxis(PadAxis::RightX, 32767);
            on.setAxis(PadAxis::RightY, -32768);
            on.setAxis(PadAxis::LeftTrigger, 32767);
            on.setAxis(PadAxis::RightTrigger, 32767);
        });
        heard([&] {
            for (const PadButton button : buttons)
                on.release(button);
            on.setAxis(PadAxis::LeftX, 0);
            on.setAxis(PadAxis::RightX, 0);
            on.setAxis(PadAxis::RightY, 0);
            on.setAxis(PadAxis::LeftTrigger, -32768);
            on.setAxis(PadAxis::RightTrigger, -32768);
        });
    }

    // Time passes, as the player sees it: a D-pad direction held on `on` repeats `times` times.
    // The direction is one with room for it on the board; it is let go again.
    void whileARepeatRuns(VirtualPad& on, int times = 3)
    {
        const CellRef from = state().ui.aids.cursorCell;
        const PadButton direction = *std::find_if(
            kDirections.begin(), kDirections.end(), [&](PadButton d) {
                const CellRef to = stepped(from, d, times + 1);
                return isCell(to.a, to.b);
            });
        heard([&] { on.press(direction); });
        const auto walked = [&] {
            for (int steps = times + 1;; ++steps) {
                const CellRef at = stepped(from, direction, steps);
                if (!isCell(at.a, at.b))
                    return false;
                if (state().ui.aids.cursorCell == at)
                    return true;
            }
        };
        ASSERT_TRUE(QTest::qWaitFor(walked, 20000)) << "a held direction never repeated";
        heard([&] { on.release(direction); });
    }

    static constexpr std::array<PadButton, 4> kDirections{PadButton::DPadRight, PadButton::DPadLeft,
                                                          PadButton::DPadUp, PadButton::DPadDown};
};

TEST_F(PadBadInput, AJoystickSdlCannotMapDoesNothingAndItsUnplugPausesNothing)
{
    ASSERT_NO_FATAL_FAILURE(startGame());
    const Seen before = seen();
    const qsizetype eventsBefore = spy->count();

    // As many buttons and axes as a pad, so each press lands where a pad's would.
    VirtualPad joystick;
    ASSERT_TRUE(joystick.attachJoystick(15, 6));
    for (const PadButton button : kMashed)
        joystick.press(button);
    joystick.press(PadButton::Start);
    for (const PadAxis axis : {PadAxis::LeftX, PadAxis::LeftY, PadAxis::RightX, PadAxis::RightY,
                               PadAxis::LeftTrigger, PadAxis::RightTrigger})
        joystick.setAxis(axis, 32767);
    ASSERT_NO_FATAL_FAILURE(fence());
    const int joystickId = joystick.id();
    joystick.detach();
    ASSERT_NO_FATAL_FAILURE(fence());

    for (qsizetype i = eventsBefore; i < spy->count(); ++i)
        EXPECT_NE(spy->at(i).front().value<PadEvent>().pad, joystickId) << "the window heard the joystick";
    EXPECT_EQ(seen(), before) << "the game moved, paused or opened something";

    // The pad beside it plays on as before.
    tap(PadButton::DPadRight);
    EXPECT_EQ(state().ui.aids.cursorCell, stepped(before.cursor, PadButton::DPadRight));
}

TEST_F(PadBadInput, APadOfNoFamilySdlKnowsPlaysAsAStandardOne)
{
    ASSERT_NO_FATAL_FAILURE(startGame());
    VirtualPad other;
    ASSERT_NO_FATAL_FAILURE(plugIn(other, kUnknownPad));
    const CellRef from = state().ui.aids.cursorCell;
    const int movesBefore = moves();

    tap(PadButton::DPadRight, other);
    EXPECT_EQ(state().ui.aids.cursorCell, stepped(from, PadButton::DPadRight));
    tap(PadButton::RightShoulder, other);
    EXPECT_EQ(moves(), movesBefore + 1);
    ASSERT_NO_FATAL_FAILURE(unplug(other));
    EXPECT_TRUE(gamePaused(state().position)) << "a pad of any family unplugged pauses the game";
}

// A stick's rest is never a push: a worn one wanders about the centre, or rests just short of a
// push, and a player who then pushes it gets one step.
TEST_F(PadBadInput, SticksDriftingShortOfAPushNeitherMoveNorTurn)
{
    struct Case {
        const char* rest;
        int reach;
    };
    const Case cases[] = {{"about the centre", 8000}, {"just short of a push", kPadActAt - 1}};
    ASSERT_NO_FATAL_FAILURE(startGame());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rest);
        const Seen before = seen();
        constexpr PadAxis sticks[] = {PadAxis::LeftX, PadAxis::LeftY, PadAxis::RightX, PadAxis::RightY};
        // Each value differs from the last on its axis, or SDL would not report it; the signs
        // swing, so the right stick leans into every diagonal.
        int actedAt = -1;
        for (int i = 0; i < 96; ++i) {
            const int magnitude = c.reach - (i % 7) * 150;
            const int value = (i / 4) % 2 ? magnitude : -magnitude;
            heard([&] { pad.setAxis(sticks[i % 4], value); });
            if (actedAt < 0 && seen() != before)
                actedAt = i;
        }
        EXPECT_EQ(actedAt, -1) << "a resting stick acted";
        EXPECT_EQ(seen(), before);

        // Let go, then pushed all the way: one step of the cell, one turn.
        for (const PadAxis axis : sticks)
            heard([&] { pad.setAxis(axis, 0); });
        heard([&] { pad.setAxis(PadAxis::LeftX, 32767); });
        heard([&] { pad.setAxis(PadAxis::LeftX, 0); });
        EXPECT_EQ(state().ui.aids.cursorCell, stepped(before.cursor, PadButton::DPadRight));
        heard([&] { pad.setAxis(PadAxis::RightX, 32767); });
        heard([&] { pad.setAxis(PadAxis::RightY, -32768); });
        heard([&] { pad.setAxis(PadAxis::RightX, 0); });
        heard([&] { pad.setAxis(PadAxis::RightY, 0); });
        EXPECT_EQ(moves(), before.position.course.m_nMoves + 1);
    }
}

TEST_F(PadBadInput, ButtonsMashedOverThePreviewDoNothingAndTheGameStartsAsEver)
{
    ASSERT_NO_FATAL_FAILURE(openPicture());
    const Seen atPreview = seen();
    // Checked as each event is taken: the preview's timer may end it at any moment.
    int inPreview = 0;
    std::vector<Seen> changed;
    QObject watch;
    QObject::connect(&controllers, &GameControllers::padEvent, &watch, [&] {
        if (!state().position.course.m_bPreviewTimer)
            return;
        ++inPreview;
        if (seen() != atPreview)
            changed.push_back(seen());
    });
    for (int round = 0; round < 5 && g->view->previewTimerActive(); ++round)
        ASSERT_NO_FATAL_FAILURE(mash(pad, kMashed));
    EXPECT_GT(inPreview, 0) << "the machine was too slow for any press to land in the preview";
    EXPECT_TRUE(changed.empty()) << "over the preview the pad changed the game to " << testing::PrintToString(changed);

    ASSERT_TRUE(QTest::qWaitFor([&] { return state().position.course.m_bGameOn; }, 20000))
        << "the preview never ended";
    const Seen started = seen();
    EXPECT_FALSE(started.overWindow);
    tap(PadButton::DPadRight);
    EXPECT_EQ(state().ui.aids.cursorCell, stepped(started.cursor, PadButton::DPadRight));
    tap(PadButton::RightShoulder);
    EXPECT_EQ(moves(), started.position.course.m_nMoves + 1);
    EXPECT_EQ(state().position.facts.peeks, 0);
    EXPECT_EQ(state().position.facts.hints, 0);
}

TEST_F(PadBadInput, ButtonsMashedOverTheEndingMakeNoMoveAndOneSummary)
{
    HeldRecorder recorder;
    g->view->setGameRecorder(&recorder);
    QSignalSpy closed(g->view, &CTAMRIView::gameClosed);
    QSignalSpy exited(&g->h.summary, &QDialog::accepted);
    EventCounter summaryShown(&g->h.summary, [](const QEvent& event) { return event.type() == QEvent::Show; });
    QGuiApplication::clipboard()->setText(QStringLiteral("the player's own"));
    ASSERT_NO_FATAL_FAILURE(startGame());

    const std::vector<std::string> keys = solvingKeys(state());
    ASSERT_FALSE(keys.empty());
    for (const std::string& key : keys)
        play(key);
    const int solvedIn = moves();
    EXPECT_EQ(solvedIn, std::count_if(keys.begin(), keys.end(), [](const std::string& key) { return key.size() == 1; }))
        << "a turn of the plan counted twice, or not at all";
    ASSERT_TRUE(QTest::qWaitFor([&] { return recorder.games > 0; }, 20000)) << "the last turn did not end the game";

    // The summary on its way: A and B too find nothing to act on. A alone first, or B after it in
    // the mash would close whatever A opened.
    tap(PadButton::South);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << "A opened a box in the summary's way";
    ASSERT_NO_FATAL_FAILURE(mash(pad, kMashed));
    EXPECT_TRUE(g->view->endingPending());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << "a box in the summary's way";
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    EXPECT_EQ(moves(), solvedIn);

    // The summary up: the D-pad may put the focus on Copy Result, and A is still Exit.
    recorder.answer({});
    ASSERT_TRUE(QTest::qWaitFor([] { return QApplication::activeModalWidget() != nullptr; }, 20000))
        << "no summary";
    ASSERT_NO_FATAL_FAILURE(mash(pad, kMashedOverABox));
    ASSERT_NO_FATAL_FAILURE(mash(pad, kMashedOverABox));
    EXPECT_EQ(QApplication::activeModalWidget(), &g->h.summary) << "only A or B closes the summary";
    tap(PadButton::South);
    ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activeModalWidget() == nullptr && !g->view->endingPending(); },
                                20000));
    EXPECT_EQ(exited.count(), 1) << "the box was not closed by Exit";
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("the player's own")) << "A copied the result";
    EXPECT_EQ(moves(), solvedIn) << "a move after the last one";
    EXPECT_EQ(recorder.games, 1);
    EXPECT_EQ(closed.count(), 1);
    EXPECT_EQ(summaryShown.count, 1);
    EXPECT_TRUE(state().run.m_strSummary.find("DONE!") != std::string::npos);
    g->view->setGameRecorder(nullptr);
}

TEST_F(PadBadInput, TwoPadsEachActOncePerPress)
{
    VirtualPad second;
    ASSERT_NO_FATAL_FAILURE(plugIn(second, kPs4Pad));
    ASSERT_NO_FATAL_FAILURE(startGame());

    struct Case {
        const char* press;
        std::function<void(VirtualPad&)> give;
        int steps;
        int turns;
    };
    const Case cases[] = {
        {"the D-pad", [&](VirtualPad& on) { tap(PadButton::DPadRight, on); }, 1, 0},
        {"a shoulder", [&](VirtualPad& on) { tap(PadButton::LeftShoulder, on); }, 0, 1},
        {"a trigger", [&](VirtualPad& on) { pull(PadAxis::RightTrigger, on); }, 0, 1},
        {"the right stick", [&](VirtualPad& on) {
             heard([&] { on.setAxis(PadAxis::RightX, -32768); });
             heard([&] { on.setAxis(PadAxis::RightY, 32767); });
             heard([&] { on.setAxis(PadAxis::RightX, 0); });
             heard([&] { on.setAxis(PadAxis::RightY, 0); });
         }, 0, 1},
    };
    for (const Case& c : cases) {
        for (VirtualPad* on : {&pad, &second}) {
            SCOPED_TRACE(std::string(c.press) + (on == &pad ? " of the first pad" : " of the second pad"));
            const Seen before = seen();
            c.give(*on);
            EXPECT_EQ(state().ui.aids.cursorCell, stepped(before.cursor, PadButton::DPadRight, c.steps));
            EXPECT_EQ(moves(), before.position.course.m_nMoves + c.turns);
        }
    }

    // The same shoulder pressed on both at once, and held: a turn for each press, and no more.
    const int movesBefore = moves();
    heard([&] {
        pad.press(PadButton::RightShoulder);
        second.press(PadButton::RightShoulder);
    });
    ASSERT_TRUE(QTest::qWaitFor([&] { return moves() >= movesBefore + 2; }, 20000));
    ASSERT_NO_FATAL_FAILURE(whileARepeatRuns(pad));
    EXPECT_EQ(moves(), movesBefore + 2);
    heard([&] {
        pad.release(PadButton::RightShoulder);
        second.release(PadButton::RightShoulder);
    });
    EXPECT_EQ(moves(), movesBefore + 2);

    // The look held on both: it starts with the first press and ends with the last release.
    const int peeks = state().position.facts.peeks;
    heard([&] { pad.press(PadButton::West); });
    EXPECT_TRUE(state().ui.aids.peeking);
    heard([&] { second.press(PadButton::West); });
    heard([&] { pad.release(PadButton::West); });
    EXPECT_TRUE(state().ui.aids.peeking) << "the second pad still holds the look";
    heard([&] { second.release(PadButton::West); });
    EXPECT_FALSE(state().ui.aids.peeking);
    EXPECT_EQ(state().position.facts.peeks, peeks + 1);
}

// The pad goes with a control held: the game pauses with nothing of the press left running, and
// the pad back in plays on from where it was.
enum class Held { Direction, Shoulder, Trigger, Look };
struct HeldCase {
    const char* name;
    Held held;
    // What the same control does once the game goes on.
    int steps;
    int turns;
    int peeks;
};

void PrintTo(const HeldCase& held, std::ostream* out)
{
    *out << held.name;
}

class PadPulledMidPress : public PadBadInput, public ::testing::WithParamInterface<HeldCase> {
protected:
    void hold(Held held)
    {
        switch (held) {
        case Held::Direction: {
            const CellRef from = state().ui.aids.cursorCell;
            heard([&] { pad.press(PadButton::DPadRight); });
            ASSERT_TRUE(QTest::qWaitFor([&] { return state().ui.aids.cursorCell.b >= from.b + 3; }, 20000))
                << "the held direction never repeated";
            return;
        }
        case Held::Shoulder:
            return heard([&] { pad.press(PadButton::LeftShoulder); });
        case Held::Trigger:
            return heard([&] { pad.setAxis(PadAxis::LeftTrigger, 32767); });
        case Held::Look:
            heard([&] { pad.press(PadButton::West); });
            ASSERT_TRUE(state().ui.aids.peeking);
            return;
        }
    }
    // The repeat may have walked the cell to the board's right edge: the step back is left.
    void again(Held held)
    {
        switch (held) {
        case Held::Direction:
            return tap(PadButton::DPadLeft);
        case Held::Shoulder:
            return tap(PadButton::LeftShoulder);
        case Held::Trigger:
            return pull(PadAxis::LeftTrigger);
        case Held::Look:
            return tap(PadButton::West);
        }
    }
};

TEST_P(PadPulledMidPress, PausesAndLeavesNothingRunning)
{
    const HeldCase& c = GetParam();
    ASSERT_NO_FATAL_FAILURE(startGame());
    ASSERT_NO_FATAL_FAILURE(hold(c.held));
    const Seen held = seen();

    ASSERT_NO_FATAL_FAILURE(unplug());
    ASSERT_TRUE(gamePaused(state().position)) << "the game did not pause";
    EXPECT_FALSE(state().ui.aids.peeking) << "the look stayed on with no button to end it";
    const Seen paused = seen();
    EXPECT_EQ(paused.position.board, held.position.board);
    EXPECT_EQ(paused.position.course.m_nMoves, held.position.course.m_nMoves);

    // With no pad in SDL is looked at again only after a quarter second: long enough for a repeat
    // left running to have stepped several times, and ended the pause.
    ASSERT_NO_FATAL_FAILURE(plugIn());
    EXPECT_EQ(seen(), paused) << "something ran on after the pad went";

    tap(PadButton::South);
    ASSERT_FALSE(gamePaused(state().position)) << "a press goes on";
    Seen goneOn = seen();
    goneOn.position.facts.pausedAt = paused.position.facts.pausedAt;
    goneOn.position.facts.startedAt = paused.position.facts.startedAt;
    EXPECT_EQ(goneOn, paused) << "and does nothing else";

    again(c.held);
    EXPECT_EQ(state().ui.aids.cursorCell, stepped(paused.cursor, PadButton::DPadLeft, c.steps));
    EXPECT_EQ(moves(), paused.position.course.m_nMoves + c.turns);
    EXPECT_EQ(state().position.facts.peeks, paused.position.facts.peeks + c.peeks);
    EXPECT_FALSE(state().ui.aids.peeking);
    EXPECT_FALSE(gamePaused(state().position));
}

INSTANTIATE_TEST_SUITE_P(Held, PadPulledMidPress,
                         ::testing::Values(HeldCase{"DPadRepeating", Held::Direction, 1, 0, 0},
                                           HeldCase{"Shoulder", Held::Shoulder, 0, 1, 0},
                                           HeldCase{"Trigger", Held::Trigger, 0, 1, 0},
                                           HeldCase{"Look", Held::Look, 0, 0, 1}),
                         [](const ::testing::TestParamInfo<HeldCase>& held) { return std::string(held.param.name); });

} // namespace
} // namespace test
} // namespace tamri
