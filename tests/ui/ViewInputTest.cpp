// The player's mouse and keys through the real view: whole games, the difficulty button and
// the six keys.
#include "tests/support/ViewHarness.h"

#include "puzzle/Difficulty.h"
#include "puzzle/GameHost.h"
#include "puzzle/Palette.h"
#include "puzzle/StripeMoves.h"
#include "tests/support/Solver.h"
#include "ui/DrawingTypes.h"

#include <QMouseEvent>
#include <QTest>

#include <gtest/gtest.h>

namespace tamri::test {
namespace {

const QSize kClient(1024, 768);

QPoint buttonCentre(const ViewHarness& h)
{
    return toQRect(h.view->state().screen.layout.m_rcButton).center();
}

void chooseDifficulty(ViewHarness& h, int difficulty)
{
    while (h.view->state().ui.flags.m_nDifficulty != difficulty)
        QTest::mouseClick(h.view.get(), Qt::LeftButton, {}, buttonCentre(h));
}

struct GameCase {
    int difficulty;
    std::uint32_t seed;
    const char* score;
};

class ViewGame : public ::testing::TestWithParam<GameCase> {};

TEST_P(ViewGame, SolvedByDragsEndsDoneWithTheGongAndTheWholePicture)
{
    const GameCase& c = GetParam();
    ViewHarness h(kClient, c.seed);
    chooseDifficulty(h, c.difficulty);
    h.open(h.writePicture("picture.bmp", 1024, 768, c.difficulty == kXtra));
    const QImage preview = h.view->canvas();
    h.view->handle(Input::previewTick());
    ASSERT_NE(h.view->canvas(), preview);

    const std::vector<Drag> drags = solvingDrags(h.view->state());
    ASSERT_EQ(static_cast<int>(drags.size()), h.view->state().position.scramble.m_nLeastMoves);
    ModalCloser closer;
    QImage solved;
    closer.onSummary = [&] { solved = h.view->canvas(); };
    for (std::size_t i = 0; i + 1 < drags.size(); ++i) {
        ASSERT_TRUE(h.view->state().position.course.m_bGameOn) << "ended before the last drag";
        h.drag(toQPoint(drags[i].down), toQPoint(drags[i].up));
    }

    // The winning drag: its board is painted on the screen before the gong starts.
    EventCounter paints(h.view.get(), [](const QEvent& event) { return event.type() == QEvent::Paint; });
    int paintsAtTheGong = -1;
    QImage canvasAtTheGong;
    h.sound.onPlay = [&](SoundId) {
        paintsAtTheGong = paints.count;
        canvasAtTheGong = h.view->canvas();
    };
    QTest::mousePress(h.view.get(), Qt::LeftButton, {}, toQPoint(drags.back().down));
    QTest::mouseRelease(h.view.get(), Qt::LeftButton, {}, toQPoint(drags.back().up));
    EXPECT_TRUE(h.sound.played.empty()) << "no sound inside the release";
    EXPECT_TRUE(closer.summaries.empty()) << "no box inside the release";
    h.settle();
    EXPECT_GT(paintsAtTheGong, 0) << "the solved board was not painted before the gong";
    EXPECT_EQ(canvasAtTheGong, preview);

    ASSERT_EQ(closer.summaries.size(), 1u);
    EXPECT_TRUE(h.summary.text().startsWith(QStringLiteral("DONE!\r\n\r\nScore: ") + c.score + "\r\n"))
        << h.summary.text().toStdString();
    EXPECT_TRUE(closer.summaries[0].startsWith(QStringLiteral("DONE!\n\nScore: ")));
    EXPECT_EQ(h.sound.played, std::vector<SoundId>{SoundId::Gong});
    EXPECT_EQ(solved, preview) << "the solved board shows the picture exactly as the preview did";
    EXPECT_EQ(h.doc.GetPathName(), "") << "the file is forgotten, so it opens again as a new picture";
    EXPECT_FALSE(h.view->state().position.course.m_bGameOn);
    EXPECT_TRUE(h.view->state().ui.flags.m_bHelpShown) << "the home page follows the box";
    EXPECT_FALSE(h.view->windowTitle().contains(QStringLiteral("picture.bmp")));
}

INSTANTIATE_TEST_SUITE_P(All, ViewGame,
                         ::testing::Values(GameCase{kEasy, 11, "100"}, GameCase{kXtra, 12, "500"},
                                           GameCase{kHard, 13, "400"}),
                         [](const auto& param) { return "Difficulty" + std::to_string(param.param.difficulty); });

TEST(ViewGameRules, TheDifficultyThatScrambledRulesAndScoresTheGame)
{
    ViewHarness h(kClient, 21);
    h.open(h.writePicture("picture.bmp", 1024, 768));
    ASSERT_TRUE(h.view->previewTimerActive());
    // During the preview the instructions show the button; a click there sets the next game's
    // difficulty, not this one's.
    h.key(Qt::Key_F1);
    chooseDifficulty(h, kXtra);
    h.view->handle(Input::previewTick());

    // Stripes undone in scramble order: that solves an EASY board, never an XTRA one.
    const std::vector<Drag> drags = undoingDrags(h.view->state().screen.board, h.view->state().position.board,
                                                   scrambleOrder(h.view->state()));
    ASSERT_GT(drags.size(), 1u);
    ModalCloser closer;
    for (const Drag& drag : drags)
        h.drag(toQPoint(drag.down), toQPoint(drag.up));
    ASSERT_EQ(closer.summaries.size(), 1u) << "the game was played by XTRA's rule";
    EXPECT_TRUE(h.summary.text().startsWith(QStringLiteral("DONE!\r\n\r\nScore: 100\r\n")))
        << h.summary.text().toStdString();
}

TEST(ViewMouse, ADragLetGoOutsideTheGameAreaMovesNothing)
{
    ViewHarness h(kClient, 5);
    h.open(h.writePicture("picture.bmp", 1024, 768));
    h.view->handle(Input::previewTick());
    const std::vector<Drag> drags = solvingDrags(h.view->state());
    ASSERT_FALSE(drags.empty());
    const QPoint down = toQPoint(drags.front().down);
    // Where the first drag would turn its stripe, let go beyond each edge of the view.
    const QPoint outside[] = {QPoint(down.x() + 40, -8), QPoint(-8, down.y() + 2), QPoint(1030, down.y() + 2),
                              QPoint(down.x() - 40, 800)};
    for (const QPoint up : outside) {
        h.drag(down, up);
        EXPECT_EQ(h.view->state().position.course.m_nMoves, 0) << up.x() << "," << up.y();
    }
    h.drag(down, toQPoint(drags.front().up));
    EXPECT_EQ(h.view->state().position.course.m_nMoves, 1);
}

// What the screen shows of the view: the canvas and anything drawn over it.
QImage onScreen(const ViewHarness& h)
{
    return h.view->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

void moveHeld(ViewHarness& h, QPoint to)
{
    QMouseEvent move(QEvent::MouseMove, QPointF(to), QPointF(h.view->mapToGlobal(to)), Qt::NoButton, Qt::LeftButton, {});
    QApplication::sendEvent(h.view.get(), &move);
}

TEST(ViewMouse, TheStripeThatWillTurnIsLitWhileTheButtonIsHeld)
{
    ViewHarness h(kClient, 6);
    h.open(h.writePicture("picture.bmp", 1024, 768));
    h.view->handle(Input::previewTick());
    const Drag drag = solvingDrags(h.view->state()).front();
    const QImage board = h.view->canvas();
    ASSERT_EQ(onScreen(h), board);

    QTest::mousePress(h.view.get(), Qt::LeftButton, {}, toQPoint(drag.down));
    moveHeld(h, toQPoint(drag.down) + QPoint(1, 1)); // within the dead zone: nothing is lit
    EXPECT_FALSE(h.view->state().ui.aids.litMove);
    EXPECT_EQ(onScreen(h), board);

    moveHeld(h, toQPoint(drag.up));
    const std::optional<StripeMove> lit = h.view->state().ui.aids.litMove;
    ASSERT_TRUE(lit);
    EXPECT_EQ(*lit, decideMove(h.view->state().screen.board, drag.down, drag.up));
    EXPECT_NE(onScreen(h), board) << "the lit stripe is on the screen";
    EXPECT_EQ(h.view->canvas(), board) << "and never in the board itself";

    QTest::mouseRelease(h.view.get(), Qt::LeftButton, {}, toQPoint(drag.up));
    h.settle();
    EXPECT_FALSE(h.view->state().ui.aids.litMove);
    EXPECT_EQ(h.view->state().position.course.m_nMoves, 1);
    EXPECT_EQ(onScreen(h), h.view->canvas()) << "letting go removes the light";
}

TEST(ViewMouse, TheButtonCyclesTheDifficultyAndTheTitle)
{
    ViewHarness h(kClient, 1);
    const Rect button = h.view->state().screen.layout.m_rcButton;
    const QPoint centre = buttonCentre(h);
    const struct {
        int difficulty;
        const char* title;
        Colour face;
    } steps[] = {{kMedium, " -- MED.", kSkyBlueBrush}, {kHard, " -- HARD", kSkyBlueBrush},
                 {kXtra, " -- XTRA", kPinkBrush},     {kEasy, " -- EASY", kSkyBlueBrush}};
    for (const auto& step : steps) {
        QTest::mouseClick(h.view.get(), Qt::LeftButton, {}, centre);
        EXPECT_EQ(h.view->state().ui.flags.m_nDifficulty, step.difficulty);
        EXPECT_TRUE(h.view->windowTitle().endsWith(QString::fromUtf8(step.title)));
        EXPECT_EQ(h.pixel(centre.x(), button.top + 6), rgbOf(step.face));
    }

    // The edge of the button's square is not inside it; a corner inside it is.
    QTest::mouseClick(h.view.get(), Qt::LeftButton, {}, QPoint(button.left, centre.y()));
    EXPECT_EQ(h.view->state().ui.flags.m_nDifficulty, kEasy);
    QTest::mouseClick(h.view.get(), Qt::LeftButton, {}, QPoint(button.left + 1, button.top + 1));
    EXPECT_EQ(h.view->state().ui.flags.m_nDifficulty, kMedium);
}

TEST(ViewMouse, APressDuringThePreviewSilencesTheKeysAndTheRelease)
{
    ViewHarness h(kClient, 3);
    h.open(h.writePicture("picture.bmp", 1024, 768));
    QTest::mousePress(h.view.get(), Qt::LeftButton, {}, QPoint(500, 400));
    QTest::mouseRelease(h.view.get(), Qt::LeftButton, {}, QPoint(540, 420));
    h.view->handle(Input::previewTick());
    const QImage board = h.view->canvas();
    h.key(Qt::Key_F1);
    h.key(Qt::Key_End);
    EXPECT_EQ(h.view->canvas(), board);
    EXPECT_TRUE(h.view->state().position.course.m_bGameOn);
    // The next press after the preview lifts it.
    QTest::mouseClick(h.view.get(), Qt::LeftButton, {}, QPoint(500, 400));
    h.key(Qt::Key_F1);
    EXPECT_TRUE(h.view->state().ui.flags.m_bHelpShown);
}

// The instructions may reach pixels that no cell or band covers: beside a board narrower than
// its picture, and in the strip below it. Clearing them must leave nothing of them behind.
TEST(ViewKeys, ClearingTheInstructionsLeavesExactlyTheBoard)
{
    for (const QSize client : {QSize(1899, 1030), QSize(1024, 768), QSize(1280, 1024)}) {
        SCOPED_TRACE(::testing::Message() << client.width() << "x" << client.height());
        ViewHarness h(client, 7);
        const QSize picture = client.height() == 1024 ? QSize(1280, 1020) : client;
        h.open(h.writePicture("picture.bmp", picture.width(), picture.height()));
        h.view->handle(Input::previewTick());
        const QImage board = h.view->canvas();
        for (const bool secondPage : {false, true}) {
            h.key(Qt::Key_F1);
            if (secondPage)
                h.key(Qt::Key_PageDown);
            ASSERT_TRUE(h.view->state().ui.flags.m_bHelpShown);
            h.key(Qt::Key_Space);
            EXPECT_EQ(h.view->canvas(), board);
        }
        h.key(Qt::Key_F1);
        h.view->handle(Input::redraw()); // a paint over the instructions, as after a box closes
        EXPECT_EQ(h.view->canvas().copy(0, 0, picture.width(), h.view->state().screen.layout.m_rcShortHelp.top),
                  board.copy(0, 0, picture.width(), h.view->state().screen.layout.m_rcShortHelp.top));
    }
}

TEST(ViewKeys, OnTheHomePage)
{
    ViewHarness h(kClient, 1);
    ModalCloser closer;
    h.key(Qt::Key_F2); // before any game: the empty box, over the home page
    ASSERT_EQ(closer.summaries.size(), 1u);
    EXPECT_EQ(closer.summaries[0], QString());
    EXPECT_TRUE(h.view->state().ui.flags.m_bHelpShown);
    const QImage pageOne = h.view->canvas();

    h.key(Qt::Key_PageDown);
    EXPECT_EQ(h.view->state().ui.flags.m_nHelpPage, 1);
    EXPECT_NE(h.view->canvas(), pageOne);
    h.key(Qt::Key_PageUp);
    EXPECT_EQ(h.view->state().ui.flags.m_nHelpPage, 0);
    EXPECT_EQ(h.view->canvas(), pageOne);

    h.key(Qt::Key_Space);
    EXPECT_FALSE(h.view->state().ui.flags.m_bHelpShown);
    EXPECT_EQ(h.pixel(3, 3), qRgb(255, 255, 255));
    EXPECT_EQ(h.pixel(1000, 750), qRgb(255, 255, 255));
    h.key(Qt::Key_PageDown); // no instructions shown: nothing
    EXPECT_EQ(h.view->state().ui.flags.m_nHelpPage, 0);

    h.key(Qt::Key_F2); // on a blank window too
    ASSERT_EQ(closer.summaries.size(), 2u);

    h.key(Qt::Key_F1);
    EXPECT_TRUE(h.view->state().ui.flags.m_bHelpShown);
    EXPECT_EQ(h.pixel(3, 3), rgbOf(kCreamBrush));
}

TEST(ViewKeys, DuringAGame)
{
    ViewHarness h(kClient, 4);
    h.open(h.writePicture("picture.bmp", 1024, 768));
    h.view->handle(Input::previewTick());
    const QImage board = h.view->canvas();
    const QPoint button = buttonCentre(h);

    h.key(Qt::Key_F1); // the instructions, without the button
    EXPECT_TRUE(h.view->state().ui.flags.m_bHelpShown);
    EXPECT_EQ(h.pixel(button.x(), button.y()), rgbOf(kCreamBrush));
    QTest::mouseClick(h.view.get(), Qt::LeftButton, {}, button);
    EXPECT_EQ(h.view->state().ui.flags.m_nDifficulty, kEasy) << "no button during a game";

    // The board again, exactly as it was.
    const CellMap shown = h.view->state().position.board.m_mapShown;
    h.key(Qt::Key_Space);
    EXPECT_FALSE(h.view->state().ui.flags.m_bHelpShown);
    EXPECT_EQ(h.view->state().position.board.m_mapShown, shown);
    EXPECT_EQ(h.view->canvas(), board);

    ModalCloser closer;
    h.key(Qt::Key_End);
    ASSERT_EQ(closer.summaries.size(), 1u);
    EXPECT_TRUE(h.summary.text().startsWith(QStringLiteral("QUIT!\r\n\r\nScore: 0\r\n")));
    EXPECT_EQ(h.sound.played, std::vector<SoundId>{SoundId::Quit});
    EXPECT_FALSE(h.view->state().position.course.m_bGameOn);
    EXPECT_EQ(h.doc.GetPathName(), "") << "the file is forgotten, so it opens again as a new picture";
    EXPECT_TRUE(h.view->state().ui.flags.m_bHelpShown) << "the home page follows the box";

    const QString result = h.summary.result();
    EXPECT_TRUE(result.startsWith(QStringLiteral("TAMRI\nEASY: gave up after 0 moves"))) << result.toStdString();

    h.key(Qt::Key_End); // no game: nothing
    EXPECT_EQ(closer.summaries.size(), 1u);
    h.key(Qt::Key_F2); // the last summary again, from the home page the box returned to
    ASSERT_EQ(closer.summaries.size(), 2u);
    EXPECT_EQ(closer.summaries[1], closer.summaries[0]);
    EXPECT_EQ(h.summary.result(), result) << "and its result";

    // The same file opens again as a new game, since the document no longer names it.
    EXPECT_EQ(h.open(h.folder.filePath("picture.bmp")), OpenResult::Opened);
    EXPECT_TRUE(h.view->previewTimerActive());
}

} // namespace
} // namespace tamri::test
