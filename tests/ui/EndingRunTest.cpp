// A closed game's ending with nothing waiting on the event loop: the summary box opens only once
// the sound has played out and the records have answered, in whichever order they finish, and the
// window goes on answering meanwhile.
#include "tests/support/ViewHarness.h"

#include "puzzle/GameState.h"
#include "puzzle/ResultText.h"
#include "ui/EndingRun.h"

#include <QClipboard>
#include <QPushButton>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>

namespace tamri::test {
namespace {

// A sound that plays until the test lets it end.
class HeldSound final : public SoundPlayer {
public:
    void play(SoundId id, std::function<void()> finished) override
    {
        played.push_back(id);
        m_finished = std::move(finished);
    }
    void end() { std::exchange(m_finished, {})(); }
    std::vector<SoundId> played;

private:
    std::function<void()> m_finished;
};

// Records that answer when the test says.
class HeldRecorder final : public GameRecorder {
public:
    void record(const FinishedGame& game, std::function<void(PictureBests)> done) override
    {
        games.push_back(game);
        m_done = std::move(done);
    }
    void answer(PictureBests bests) { std::exchange(m_done, {})(bests); }
    std::vector<FinishedGame> games;

private:
    std::function<void(PictureBests)> m_done;
};

EndingOutcome solvedGame()
{
    EndingOutcome ending;
    ending.title = "TAMRI -- EASY";
    ending.sound = SoundId::Gong;
    ending.summary = "DONE!\r\n\r\nScore: 100";
    ending.game = FinishedGame{kEasy, true, 100, 7, 95, 0};
    return ending;
}

struct Ending {
    bool pictureForgotten = false;
    HeldSound sound;
    HeldRecorder recorder;
    CSummaryDlg box;
    QWidget window;
    EndingRun run{[this] { pictureForgotten = true; }, sound, box, window};
    std::string shown;
    bool closed = false;

    Ending()
    {
        run.setRecorder(&recorder);
        window.show();
        run.start(solvedGame(), [this](const std::string& text) { shown = text; }, [this] { closed = true; });
    }
};

TEST(EndingRun, TheBoxWaitsForTheSoundAndTheRecordsWhileTheWindowAnswers)
{
    for (const bool soundFirst : {true, false}) {
        SCOPED_TRACE(soundFirst ? "the sound ends first" : "the records answer first");
        Ending e;
        // At once: the file forgotten, the title without it, the gong started, the game recorded.
        EXPECT_TRUE(e.pictureForgotten);
        EXPECT_EQ(e.window.windowTitle(), "TAMRI -- EASY");
        EXPECT_EQ(e.sound.played, std::vector<SoundId>{SoundId::Gong});
        ASSERT_EQ(e.recorder.games.size(), 1u);
        EXPECT_EQ(e.recorder.games[0].moves, 7);

        // The event loop runs during the gong: a timer fires, and no box is up yet.
        bool ticked = false;
        QTimer::singleShot(0, [&ticked] { ticked = true; });
        EXPECT_TRUE(QTest::qWaitFor([&ticked] { return ticked; }));
        EXPECT_FALSE(e.box.isVisible());

        if (soundFirst)
            e.sound.end();
        else
            e.recorder.answer({95, 61});
        QCoreApplication::processEvents();
        EXPECT_FALSE(e.box.isVisible()) << "one of the two is still under way";
        if (soundFirst)
            e.recorder.answer({95, 61});
        else
            e.sound.end();

        ASSERT_TRUE(QTest::qWaitFor([&e] { return e.box.isVisible(); }));
        EXPECT_TRUE(e.shown.starts_with("DONE!\r\n\r\nScore: 100\r\n\r\nBest For This Picture At EASY: 95 Points"))
            << e.shown;
        EXPECT_EQ(e.box.text().toStdString(), e.shown);
        EXPECT_EQ(e.box.result().toStdString(), resultText(solvedGame().game)) << "the result comes with it";
        EXPECT_FALSE(e.closed);
        e.box.accept();
        EXPECT_TRUE(e.closed);
    }
}

TEST(EndingRun, WithoutSoundOrRecordsTheBoxOpensAtOnceAndAgainOnAsk)
{
    HeldSound sound;
    CSummaryDlg box;
    QWidget window;
    EndingRun run({}, sound, box, window);
    run.setSoundOn(false);
    int closed = 0;
    run.start(solvedGame(), {}, [&closed] { ++closed; });
    EXPECT_TRUE(sound.played.empty());
    ASSERT_TRUE(box.isVisible()) << "nothing to wait for";
    EXPECT_EQ(box.text(), QStringLiteral("DONE!\r\n\r\nScore: 100")) << "no records, no bests";
    box.accept();
    EXPECT_EQ(closed, 1);

    run.showAgain([&closed] { closed += 10; });
    ASSERT_TRUE(box.isVisible());
    EXPECT_EQ(box.text(), QStringLiteral("DONE!\r\n\r\nScore: 100"));
    // The result of the game that ended, still there to copy.
    QGuiApplication::clipboard()->clear();
    QTest::mouseClick(box.findChild<QPushButton*>(QStringLiteral("copyResult")), Qt::LeftButton);
    EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(), resultText(solvedGame().game));
    box.reject(); // Esc closes it as Exit does
    EXPECT_EQ(closed, 11);
}

} // namespace
} // namespace tamri::test
