// A whole game with a game controller alone, through the main window as the program runs it: A on
// the home page opens the picture chooser, the D-pad and A open a picture, the shoulders and
// triggers turn the stripes the D-pad walks to, the pad unplugged mid-game pauses it with its
// clock stopped, plugged in again and pressed it goes on, and A closes the summary.
#include "tests/support/KeyPlan.h"
#include "tests/support/PadGame.h"

#include "app/PictureChooser.h"
#include "puzzle/Pause.h"

#include <QMenu>

namespace tamri::test {
namespace {

using PadPlay = PadGame;

TEST_F(PadPlay, AWholeGameFromTheChooserToTheSummaryWithThePadAlone)
{
    ASSERT_TRUE(g->view->state().ui.flags.m_bHelpShown);
    tap(PadButton::South);
    PictureChooser* chooser = nullptr;
    ASSERT_TRUE(QTest::qWaitFor([&] { return (chooser = g->frame->findChild<PictureChooser*>()) != nullptr; }, 20000))
        << "A on the home page opens the chooser";
    ASSERT_GE(chooser->count(), 2);
    tap(PadButton::DPadRight);
    const QString picture = chooser->current();
    tap(PadButton::South);
    ASSERT_TRUE(QTest::qWaitFor([&] { return g->view->previewTimerActive(); }, 20000)) << "A opens the picture";
    EXPECT_TRUE(g->frame->windowTitle().contains(QFileInfo(picture).fileName()));
    g->view->handle(Input::previewTick());
    ASSERT_TRUE(g->view->state().position.course.m_bGameOn);

    const std::vector<std::string> keys = solvingKeys(g->view->state());
    ASSERT_FALSE(keys.empty());
    const std::size_t half = keys.size() / 2;
    for (std::size_t i = 0; i < half; ++i)
        play(keys[i]);
    const int movesBefore = g->view->state().position.course.m_nMoves;
    ASSERT_GT(movesBefore, 0) << "the shoulders and triggers turn stripes";

    // Unplugged mid-game: paused, with the clock stopped, and nothing played until it goes on.
    g->h.clock.time += 40;
    unplug();
    ASSERT_TRUE(gamePaused(g->view->state().position));
    const Seconds played = secondsPlayed(g->view->state().position, g->h.clock.now());
    g->h.clock.time += 600;
    EXPECT_EQ(secondsPlayed(g->view->state().position, g->h.clock.now()), played) << "the clock stops";
    plugIn();
    tap(PadButton::South);
    EXPECT_FALSE(gamePaused(g->view->state().position)) << "a press goes on";
    EXPECT_EQ(g->view->state().position.course.m_nMoves, movesBefore) << "and does nothing else";

    for (std::size_t i = half; i < keys.size(); ++i)
        play(keys[i]);
    ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activeModalWidget() != nullptr; }, 20000))
        << "the summary after the last turn";
    EXPECT_TRUE(g->view->state().run.m_strSummary.find("DONE!") != std::string::npos);
    tap(PadButton::South);
    ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activeModalWidget() == nullptr; }, 20000))
        << "A is the summary's default button";
}

TEST_F(PadPlay, StartOpensThePadMenuAndBClosesIt)
{
    tap(PadButton::Start);
    ASSERT_TRUE(QTest::qWaitFor([] { return qobject_cast<QMenu*>(QApplication::activePopupWidget()) != nullptr; }, 20000));
    const QMenu* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_EQ(menu->actions().size(), 6);
    tap(PadButton::East);
    ASSERT_TRUE(QTest::qWaitFor([] { return QApplication::activePopupWidget() == nullptr; }, 20000));

    // Down to Difficulty and A: the next game's difficulty steps, as D would.
    const int difficulty = g->view->state().ui.flags.m_nDifficulty;
    tap(PadButton::Start);
    ASSERT_TRUE(QTest::qWaitFor([] { return QApplication::activePopupWidget() != nullptr; }, 20000));
    tap(PadButton::DPadDown);
    tap(PadButton::South);
    ASSERT_TRUE(QTest::qWaitFor([&] { return g->view->state().ui.flags.m_nDifficulty != difficulty; }, 20000));
}

} // namespace
} // namespace tamri::test
