// What the player gets beyond the mouse, through the real view: a whole game by keys, a look at
// the whole picture, the records at a game's end, and what a screen reader is told.
#include "tests/support/ViewHarness.h"

#include "puzzle/Difficulty.h"
#include "tests/support/KeyPlan.h"
#include "tests/support/Solver.h"

#include <QMouseEvent>
#include <QTest>

#include <gtest/gtest.h>

#include <map>

namespace tamri::test {
namespace {

// Drives the real view through ViewHarness with keys, mouse events and direct Input calls, then
// checks the canvas, the summary text and the accessible name. A game goes through the same steps
// in each test: open a picture, end the preview with previewTick, act on the scrambled board, and
// finish by solving or with End. Expected results come from solver plans computed on the view's
// own state, so they must be taken after the preview has ended. A ModalCloser has to be alive
// before the step that ends a game, because the summary box opens there.
const QSize kClient(1024, 768);

// Returns the widget as painted, including what is drawn over the canvas, such as the keyboard's
// cell or the picture during a look. The conversion matters because QImage comparison also
// compares formats.
QImage onScreen(const ViewHarness& h)
{
    return h.view->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

Qt::Key qtKey(const std::string& name)
{
    static const std::map<std::string, Qt::Key> keys = {
        {"Left", Qt::Key_Left}, {"Right", Qt::Key_Right}, {"Up", Qt::Key_Up}, {"Down", Qt::Key_Down},
        {"q", Qt::Key_Q},       {"c", Qt::Key_C},         {"z", Qt::Key_Z},   {"e", Qt::Key_E},
    };
    // at() throws for a name missing from the table, so a plan with an unknown key fails the test
    // instead of pressing a wrong key.
    return keys.at(name);
}

class KeyboardGame : public ::testing::TestWithParam<int> {};

TEST_P(KeyboardGame, SolvedWithKeysAlone)
{
    ViewHarness h(kClient, 30 + static_cast<std::uint32_t>(GetParam()));
    // D steps the difficulty, so it is pressed until the wanted one is reached. This is done on
    // the home page, before the picture is opened.
    while (h.view->state().ui.flags.m_nDifficulty != GetParam())
        h.key(Qt::Key_D);
    h.open(h.writePicture("picture.bmp", 1024, 768, GetParam() == kXtra));
    // Kept until the end: the solved board must equal this preview pixel for pixel.
    const QImage preview = h.view->canvas();
    h.view->handle(Input::previewTick());
    ASSERT_EQ(onScreen(h), h.view->canvas()) << "no cell is drawn before a key is used";

    // The whole plan is made from the scrambled board before the first key. It stays right only if
    // each key does exactly what the plan assumes.
    const std::vector<std::string> keys = solvingKeys(h.view->state());
    ASSERT_FALSE(keys.empty());
    ModalCloser closer;
    QImage solved;
    // The canvas is read while the box is open, since the home page replaces the board once it
    // closes.
    closer.onSummary = [&] { solved = h.view->canvas(); };
    for (const std::string& key : keys) {
        ASSERT_TRUE(h.view->state().position.course.m_bGameOn) << "ended before the last key";
        h.key(qtKey(key));
        if (key == "Right" && h.view->state().position.course.m_bGameOn) {
            EXPECT_NE(onScreen(h), h.view->canvas()) << "the keyboard's cell is drawn once used";
        }
    }
    ASSERT_EQ(closer.summaries.size(), 1u);
    EXPECT_TRUE(h.summary.text().startsWith(
        QStringLiteral("DONE!\r\n\r\nScore: %1\r\n").arg(100 * difficultyFactor(GetParam()))));
    EXPECT_EQ(solved, preview);
}

// Test names allow only letters, digits and underscores. The first four characters of these two
// labels fit, but a label such as "MED." would not.
INSTANTIATE_TEST_SUITE_P(Difficulties, KeyboardGame, ::testing::Values(kEasy, kXtra),
                         [](const auto& param) { return std::string(difficultyLabel(param.param).substr(0, 4)); });

void pressRight(ViewHarness& h, QEvent::Type type, QPoint at)
{
    // Qt reports the buttons still held after the event, so a release names the right button as
    // its cause but carries no held button.
    QMouseEvent event(type, QPointF(at), QPointF(h.view->mapToGlobal(at)), Qt::RightButton,
                      type == QEvent::MouseButtonPress ? Qt::RightButton : Qt::NoButton, {});
    QApplication::sendEvent(h.view.get(), &event);
}

TEST(Peek, TheRightButtonShowsThePictureAndTheBoardComesBackAsItWas)
{
    ViewHarness h(kClient, 41);
    h.open(h.writePicture("picture.bmp", 1024, 768));
    const QImage preview = h.view->canvas();
    h.view->handle(Input::previewTick());
    const QImage board = h.view->canvas();
    // Taken before the look begins. It is the first drag of a solution, so it would count as a
    // move if the view accepted it.
    const Drag drag = solvingDrags(h.view->state()).front();

    pressRight(h, QEvent::MouseButtonPress, QPoint(500, 400));
    EXPECT_EQ(onScreen(h), preview) << "the whole picture, as in the preview";
    EXPECT_EQ(h.view->canvas(), board) << "the board itself is untouched";
    h.drag(QPoint(drag.down.x, drag.down.y), QPoint(drag.up.x, drag.up.y));
    EXPECT_EQ(h.view->state().position.course.m_nMoves, 0) << "no move while looking";
    pressRight(h, QEvent::MouseButtonRelease, QPoint(500, 400));
    EXPECT_EQ(onScreen(h), board);

    h.key(Qt::Key_P); // press and release of the look key
    // One look by the right button and one by the P key make two.
    EXPECT_EQ(h.view->state().position.facts.peeks, 2);
    ModalCloser closer;
    h.key(Qt::Key_End);
    ASSERT_EQ(closer.summaries.size(), 1u);
    EXPECT_TRUE(h.summary.text().contains(QStringLiteral("Looks At The Picture: 2")));
}

// Answers as the records do: later, through the event loop; or only when the test says so.
struct FakeRecorder final : GameRecorder {
    std::vector<FinishedGame> games;
    bool holdAnswers = false;
    // Callbacks kept back while holdAnswers is set; the test calls them itself to choose the
    // moment of the answer.
    std::vector<std::function<void(PictureBests)>> held;
    void record(const FinishedGame& game, std::function<void(PictureBests)> done) override
    {
        games.push_back(game);
        if (holdAnswers)
            held.push_back(std::move(done));
        else
            QTimer::singleShot(0, qApp, [done = std::move(done)] { done({95, 61}); });
    }
};

TEST(Records, EachGameIsKeptAndItsBestsShown)
{
    ViewHarness h(kClient, 42);
    FakeRecorder recorder;
    h.view->setGameRecorder(&recorder);
    h.open(h.writePicture("picture.bmp", 1024, 768));
    // The 3 seconds pass during the preview and must not count. Only the 125 after the tick do, so
    // the game lasts 125 seconds, shown as 2:05, and not 128.
    h.clock.time += 3;
    h.view->handle(Input::previewTick());
    h.clock.time += 125;
    ModalCloser closer;
    for (const Drag& drag : solvingDrags(h.view->state()))
        h.drag(QPoint(drag.down.x, drag.down.y), QPoint(drag.up.x, drag.up.y));
    ASSERT_EQ(recorder.games.size(), 1u);
    const FinishedGame& game = recorder.games[0];
    EXPECT_TRUE(game.solved);
    EXPECT_EQ(game.difficulty, kEasy);
    EXPECT_EQ(game.score, 100);
    EXPECT_EQ(game.seconds, 125);
    EXPECT_TRUE(h.summary.text().endsWith(
        QStringLiteral("Time: 2:05\r\n\r\nBest For This Picture At EASY: 95 Points, 1:01")))
        << h.summary.text().toStdString();
}

TEST(Records, TheEndingWaitsForTheRecordsAnswerWithInputIgnored)
{
    ViewHarness h(kClient, 42);
    FakeRecorder recorder;
    recorder.holdAnswers = true;
    h.view->setGameRecorder(&recorder);
    h.open(h.writePicture("picture.bmp", 1024, 768));
    h.view->handle(Input::previewTick());
    ModalCloser closer;
    const std::size_t soundsBefore = h.sound.played.size();
    // Not h.key(), which waits for the ending. The gong may sound meanwhile; the box waits.
    QTest::keyClick(h.view.get(), Qt::Key_End);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !recorder.held.empty(); }));

    // Each paint asks for the ending again; the game is handed over once.
    h.view->repaint();
    QCoreApplication::processEvents();
    QTest::keyClick(h.view.get(), Qt::Key_F2); // the summary box again, were the ending over
    QCoreApplication::processEvents();
    EXPECT_TRUE(h.view->endingPending());
    EXPECT_EQ(recorder.games.size(), 1u);
    EXPECT_TRUE(closer.summaries.empty()) << "no box before the records answer";

    // The held answer is given by hand, and only now may the box open. The wait that follows lets
    // the event loop open it.
    recorder.held.front()({95, 61});
    ASSERT_TRUE(QTest::qWaitFor([&] { return !closer.summaries.empty(); }));
    EXPECT_FALSE(h.view->endingPending());
    ASSERT_EQ(closer.summaries.size(), 1u);
    EXPECT_TRUE(closer.summaries[0].startsWith(QStringLiteral("QUIT!"))) << closer.summaries[0].toStdString();
    EXPECT_TRUE(closer.summaries[0].endsWith(QStringLiteral("Best For This Picture At EASY: 95 Points, 1:01")))
        << closer.summaries[0].toStdString();
    // Exactly one sound for the whole ending, however often it was asked for by repaints.
    EXPECT_EQ(h.sound.played.size(), soundsBefore + 1);
}

TEST(ScreenReaders, TheViewTellsWhereThePlayerIs)
{
    ViewHarness h(kClient, 43);
    // A lambda, so that each check reads the name afresh after the step before it.
    const auto name = [&h] { return h.view->accessibleName().toStdString(); };
    EXPECT_EQ(name(), "TAMRI: home page, page 1 of 2, difficulty EASY");
    h.key(Qt::Key_PageDown);
    EXPECT_EQ(name(), "TAMRI: home page, page 2 of 2, difficulty EASY");
    h.key(Qt::Key_D);
    EXPECT_EQ(name(), "TAMRI: home page, page 2 of 2, difficulty MED.");
    h.open(h.writePicture("picture.bmp", 1024, 768));
    EXPECT_EQ(name(), "TAMRI: preview");
    h.view->handle(Input::previewTick());
    EXPECT_EQ(name(), "TAMRI: playing at MED., 0 moves");
    const std::vector<Drag> drags = solvingDrags(h.view->state());
    // With a single drag left, the first one would solve the game, and the name for one move could
    // not be seen.
    ASSERT_GT(drags.size(), 1u);
    h.drag(QPoint(drags[0].down.x, drags[0].down.y), QPoint(drags[0].up.x, drags[0].up.y));
    EXPECT_EQ(name(), "TAMRI: playing at MED., 1 move");
    ModalCloser closer;
    h.key(Qt::Key_End);
    EXPECT_EQ(name(), "TAMRI: home page, page 2 of 2, difficulty MED.") << "the home page follows the box";
    // Space leaves the home page for the finished game, whose result is then told. The home page
    // had kept page 2, chosen before the game.
    h.key(Qt::Key_Space);
    EXPECT_EQ(name(), "TAMRI: game over, QUIT! Score: 0");
}

} // namespace
} // namespace tamri::test
