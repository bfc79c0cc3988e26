// Fingers on the real view: one finger plays as the mouse's left button, a still one looks at the
// whole picture, a second one calls off what the first had begun.
#include "tests/support/ViewHarness.h"

#include "puzzle/Difficulty.h"
#include "puzzle/GamePlacement.h"
#include "puzzle/StripeMoves.h"
#include "tests/support/Solver.h"
#include "ui/DrawingTypes.h"

#include <QPointingDevice>
#include <QTest>
#include <QTouchEvent>

#include <gtest/gtest.h>

namespace tamri::test {
namespace {

const QSize kClient(1024, 768);
// Long enough that no hold comes unless a test brings it on.
constexpr int kNoHold = 24 * 60 * 60 * 1000;

QPointingDevice* touchScreen()
{
    static QPointingDevice* const device = QTest::createTouchDevice();
    return device;
}

// The fingers of one gesture: each step goes to the view when it is committed.
QTest::QTouchEventWidgetSequence fingers(ViewHarness& h)
{
    return QTest::touchEvent(h.view.get(), touchScreen(), false);
}

void tap(ViewHarness& h, QPoint at)
{
    QTest::QTouchEventWidgetSequence hand = fingers(h);
    hand.press(0, at).commit();
    hand.release(0, at).commit();
    h.settle();
}

void touchDrag(ViewHarness& h, QPoint from, QPoint to)
{
    QTest::QTouchEventWidgetSequence hand = fingers(h);
    hand.press(0, from).commit();
    hand.move(0, (from + to) / 2).commit();
    hand.move(0, to).commit();
    hand.release(0, to).commit();
    h.settle();
}

bool isMouse(const QEvent& event)
{
    switch (event.type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
        return true;
    default:
        return false;
    }
}

QPoint buttonCentre(const ViewHarness& h)
{
    return toQRect(h.view->state().screen.layout.m_rcButton).center();
}

const GameState& state(const ViewHarness& h)
{
    return h.view->state();
}

// A game under way in a window of `client`, its preview over. The view starts in kClient, which
// a layout row takes as it is, and only then takes any size.
void startGame(ViewHarness& h, QSize client = kClient)
{
    h.view->setAnyWindowSize(true);
    h.view->setFixedSize(client);
    QCoreApplication::processEvents();
    h.view->setTouchHoldInterval(kNoHold);
    h.open(h.writePicture("picture.bmp", 1024, 768));
    h.view->handle(Input::previewTick());
    ASSERT_TRUE(state(h).position.course.m_bGameOn);
}

// A whole game from the first tap on the difficulty button to the summary, with nothing but one
// finger: and not a single mouse event on the way, so nothing was played twice.
class TouchGame : public ::testing::TestWithParam<int> {};

TEST_P(TouchGame, SolvedByFingerDragsAlone)
{
    const int difficulty = GetParam();
    ViewHarness h(kClient, 40 + static_cast<std::uint32_t>(difficulty));
    EventCounter mouse(h.view.get(), isMouse);
    h.view->setTouchHoldInterval(kNoHold);
    while (state(h).ui.flags.m_nDifficulty != difficulty)
        tap(h, buttonCentre(h));
    h.open(h.writePicture("picture.bmp", 1024, 768, difficulty == kXtra));
    const QImage preview = h.view->canvas();
    h.view->handle(Input::previewTick());

    const std::vector<Drag> drags = solvingDrags(state(h));
    ASSERT_FALSE(drags.empty());
    ModalCloser closer;
    QImage solved;
    closer.onSummary = [&] { solved = h.view->canvas(); };
    for (const Drag& drag : drags) {
        ASSERT_TRUE(state(h).position.course.m_bGameOn) << "ended before the last drag";
        touchDrag(h, toQPoint(drag.down), toQPoint(drag.up));
    }
    ASSERT_EQ(closer.summaries.size(), 1u);
    EXPECT_TRUE(closer.summaries[0].startsWith(QStringLiteral("DONE!\n\nScore: ")));
    EXPECT_EQ(state(h).position.facts.difficulty, difficulty);
    EXPECT_EQ(h.sound.played, std::vector<SoundId>{SoundId::Gong});
    EXPECT_FALSE(state(h).position.course.m_bGameOn);
    EXPECT_EQ(solved, preview) << "the board was put back whole";
    EXPECT_EQ(mouse.count, 0);
}

INSTANTIATE_TEST_SUITE_P(All, TouchGame, ::testing::Values(kEasy, kXtra),
                         [](const auto& param) { return "Difficulty" + std::to_string(param.param); });

// A finger drag against the same drag with the mouse on a twin of the game: the core's wobble
// rule in the game's pixels decides both, at any factor the game is drawn at.
struct TwinCase {
    const char* name;
    QSize client;
    int factor; // the window's pixels to one of the game's, each way
    int reach; // beyond the dead zone, in game pixels: 0 is its very edge
    int moves;
};

class TouchTwin : public ::testing::TestWithParam<TwinCase> {};

TEST_P(TouchTwin, AFingerDragMovesExactlyAsTheMouseDragDoes)
{
    const TwinCase& c = GetParam();
    ViewHarness finger(kClient, 8);
    ViewHarness mouse(kClient, 8);
    startGame(finger, c.client);
    startGame(mouse, c.client);
    const GamePlacement placement = *finger.view->placement();
    ASSERT_EQ(placement.factor, c.factor);
    const BoardGeometry& board = state(finger).screen.board;
    const Point down = solvingDrags(state(finger)).front().down;
    // Across to the side that turns a stripe from that cell.
    const int side = decideMove(board, down, {down.x + 40, down.y}) ? 1 : -1;
    ASSERT_TRUE(decideMove(board, down, {down.x + side * 40, down.y}));
    const int across = side * (dragDeadZone(board.m_nCellHalf) + c.reach);
    const auto inWindow = [&](Point p) {
        return QPoint(placement.origin.x + p.x * placement.factor + placement.factor / 2,
                      placement.origin.y + p.y * placement.factor + placement.factor / 2);
    };
    const QPoint from = inWindow(down);
    const QPoint to = inWindow({down.x + across, down.y});

    touchDrag(finger, from, to);
    mouse.drag(from, to);
    EXPECT_EQ(state(finger).position.course.m_nMoves, c.moves);
    EXPECT_EQ(state(mouse).position.course.m_nMoves, c.moves);
    EXPECT_EQ(state(finger).position.board, state(mouse).position.board);
    EXPECT_EQ(finger.view->canvas(), mouse.view->canvas());
}

INSTANTIATE_TEST_SUITE_P(All, TouchTwin,
                         ::testing::Values(TwinCase{"Wobble", kClient, 1, 0, 0},
                                           TwinCase{"JustPast", kClient, 1, 1, 1},
                                           TwinCase{"Across", kClient, 1, 30, 1},
                                           TwinCase{"WobbleAtTwice", QSize(2560, 1380), 2, 0, 0},
                                           TwinCase{"JustPastAtTwice", QSize(2560, 1380), 2, 1, 1}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST(TouchHold, AStillFingerLooksAtThePictureUntilItLiftsAndIsNoMove)
{
    ViewHarness h(kClient, 7);
    startGame(h);
    const Drag drag = solvingDrags(state(h)).front();
    const QImage board = h.view->canvas();
    QTest::QTouchEventWidgetSequence hand = fingers(h);
    hand.press(0, toQPoint(drag.down)).commit();
    hand.move(0, toQPoint(drag.down) + QPoint(1, 1)).commit(); // a resting finger's tremble
    ASSERT_TRUE(h.view->touchHoldPending());
    EXPECT_FALSE(state(h).ui.aids.peeking);

    h.view->setTouchHoldInterval(0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return state(h).ui.aids.peeking; }));
    EXPECT_EQ(state(h).position.facts.peeks, 1);
    // Once it looks, the finger may wander off: the look goes on and no stripe is lit.
    hand.move(0, toQPoint(drag.up)).commit();
    EXPECT_TRUE(state(h).ui.aids.peeking);
    EXPECT_FALSE(state(h).ui.aids.litMove);

    // Lifted where a drag would have turned a stripe.
    hand.release(0, toQPoint(drag.up)).commit();
    h.settle();
    EXPECT_FALSE(state(h).ui.aids.peeking);
    EXPECT_EQ(state(h).position.course.m_nMoves, 0);
    EXPECT_EQ(h.view->canvas(), board);
}

TEST(TouchHold, AFingerOnItsWayNeverLooksAndMakesItsMove)
{
    ViewHarness h(kClient, 7);
    startGame(h);
    const Drag drag = solvingDrags(state(h)).front();
    QTest::QTouchEventWidgetSequence hand = fingers(h);
    hand.press(0, toQPoint(drag.down)).commit();
    ASSERT_TRUE(h.view->touchHoldPending());
    hand.move(0, toQPoint(drag.up)).commit();
    EXPECT_FALSE(h.view->touchHoldPending()) << "the hold is off for good";
    EXPECT_EQ(state(h).ui.aids.litMove, decideMove(state(h).screen.board, drag.down, drag.up))
        << "the stripe it will turn is lit, as under a held mouse button";

    hand.release(0, toQPoint(drag.up)).commit();
    h.settle();
    EXPECT_EQ(state(h).position.course.m_nMoves, 1);
    EXPECT_EQ(state(h).position.facts.peeks, 0);
    EXPECT_FALSE(state(h).ui.aids.litMove);
}

TEST(TouchTap, ATapOnTheButtonStepsTheDifficultyOnceAsAClickDoes)
{
    ViewHarness h(kClient, 1);
    h.view->setTouchHoldInterval(kNoHold);
    EventCounter mouse(h.view.get(), isMouse);
    ASSERT_EQ(state(h).ui.flags.m_nDifficulty, kEasy);
    tap(h, buttonCentre(h));
    EXPECT_EQ(state(h).ui.flags.m_nDifficulty, kMedium);
    EXPECT_TRUE(h.view->windowTitle().endsWith(QStringLiteral(" -- MED.")));
    tap(h, buttonCentre(h));
    EXPECT_EQ(state(h).ui.flags.m_nDifficulty, kHard);
    EXPECT_EQ(mouse.count, 0) << "no mouse event made from the touches";
}

TEST(TouchTap, ATapOnACellChangesNothing)
{
    ViewHarness h(kClient, 3);
    startGame(h);
    const QImage board = h.view->canvas();
    const BoardPosition position = state(h).position.board;
    tap(h, toQPoint(solvingDrags(state(h)).front().down));
    EXPECT_EQ(state(h).position.course.m_nMoves, 0);
    EXPECT_EQ(state(h).position.board, position);
    EXPECT_EQ(h.view->canvas(), board);
    EXPECT_FALSE(state(h).ui.aids.peeking);
    EXPECT_FALSE(state(h).ui.aids.litMove);
}

// What the first finger was doing when a second came down or the platform took the touches away.
enum class Begun { Resting, Dragging, Looking };

struct CallOffCase {
    const char* name;
    Begun begun;
    bool cancelled; // the platform's TouchCancel rather than a second finger
};

class TouchCallOff : public ::testing::TestWithParam<CallOffCase> {};

TEST_P(TouchCallOff, NothingActsUntilEveryFingerIsUpAndNoMoveIsMade)
{
    const CallOffCase& c = GetParam();
    ViewHarness h(kClient, 9);
    startGame(h);
    const std::vector<Drag> drags = solvingDrags(state(h));
    ASSERT_GE(drags.size(), 2u);
    const QPoint down = toQPoint(drags[0].down);
    const QPoint up = toQPoint(drags[0].up);
    const QImage board = h.view->canvas();

    QTest::QTouchEventWidgetSequence hand = fingers(h);
    hand.press(0, down).commit();
    if (c.begun == Begun::Dragging) {
        hand.move(0, up).commit();
        ASSERT_TRUE(state(h).ui.aids.litMove);
    }
    if (c.begun == Begun::Looking) {
        h.view->setTouchHoldInterval(0);
        ASSERT_TRUE(QTest::qWaitFor([&] { return state(h).ui.aids.peeking; }));
        h.view->setTouchHoldInterval(kNoHold);
    }

    if (c.cancelled) {
        QTouchEvent cancel(QEvent::TouchCancel, touchScreen());
        QApplication::sendEvent(h.view.get(), &cancel);
    } else {
        hand.stationary(0).press(1, QPoint(100, 100)).commit();
    }
    const auto calledOff = [&](const char* when) {
        EXPECT_FALSE(state(h).ui.aids.peeking) << when;
        EXPECT_FALSE(state(h).ui.aids.litMove) << when;
        EXPECT_FALSE(h.view->touchHoldPending()) << when;
        EXPECT_EQ(state(h).position.course.m_nMoves, 0) << when;
    };
    calledOff("as it was called off");

    // The first finger goes on with its drag, the second lifts, and then the first.
    if (c.cancelled) {
        hand.move(0, up).commit();
    } else {
        hand.move(0, up).stationary(1).commit();
        hand.stationary(0).release(1, QPoint(100, 100)).commit();
        calledOff("with one finger still down");
        hand.move(0, (down + up) / 2).commit();
        hand.move(0, up).commit();
    }
    hand.release(0, up).commit();
    h.settle();
    calledOff("once every finger is up");
    EXPECT_EQ(h.view->canvas(), board);

    // The next gesture is one finger's again.
    touchDrag(h, down, up);
    EXPECT_EQ(state(h).position.course.m_nMoves, 1);
}

INSTANTIATE_TEST_SUITE_P(All, TouchCallOff,
                         ::testing::Values(CallOffCase{"SecondFingerOnARestingOne", Begun::Resting, false},
                                           CallOffCase{"SecondFingerDuringADrag", Begun::Dragging, false},
                                           CallOffCase{"SecondFingerDuringALook", Begun::Looking, false},
                                           CallOffCase{"CancelDuringADrag", Begun::Dragging, true},
                                           CallOffCase{"CancelDuringALook", Begun::Looking, true}),
                         [](const auto& param) { return std::string(param.param.name); });

} // namespace
} // namespace tamri::test
