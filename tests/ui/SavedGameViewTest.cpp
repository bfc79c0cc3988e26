// A game under way outlives the program: after a crash or a close, the next start puts it back on
// the board exactly; a picture gone or changed, another picture asked for, or a damaged file each
// end it as the player would expect, and the records count it as played.
#include "tests/support/BmpWriter.h"
#include "tests/support/Solver.h"
#include "tests/support/ViewHarness.h"

#include "app/CMainFrame.h"
#include "app/RecentFiles.h"
#include "app/RecordsStore.h"
#include "app/SavedGameStore.h"
#include "puzzle/Difficulty.h"
#include "ui/DrawingTypes.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>
#include <QThreadPool>

#include <gtest/gtest.h>

namespace tamri::test {
namespace {

// Runs the program twice within one test, as two ProgramRun objects over the same temporary
// folder, so that only the files there carry anything from the first run to the second. The first
// run plays and then ends as a kill (settle, then destruction) or as a close (frame.close).
// Between the runs a test may alter the picture or the save. The second run starts with a later
// clock and is checked for its board, messages, records and save file. Saving and recording happen
// in the background, so tests wait or flush before they look at the results.
constexpr QSize kArea(1024, 768);

// One run of the program: a main window and its view over the stores in `folder`, which the next
// run finds again.
struct ProgramRun {
    // The three stores keep their files in the given folder. The clock is set and the stores are
    // handed to the frame here, before start() can look for a game to resume.
    explicit ProgramRun(const QString& folder, Seconds now)
        : settings(folder + "/settings.ini", QSettings::IniFormat)
        , records(folder + "/records.json")
        , saved(folder + "/game.json")
    {
        clock.time = now;
        // The exit status is collected in quits, where a test can read it.
        view->setQuitFunction([this](int status) { quits.push_back(status); });
        frame.keepRecordsIn(records);
        frame.keepSavedGameIn(saved);
    }

    // True if the frame reports itself started within ten seconds. QSignalSpy::wait counts only
    // signals that arrive after it begins, so started has to come from the event loop and not from
    // inside frame.start().
    bool start(const QString& file = {})
    {
        QSignalSpy started(&frame, &CMainFrame::started);
        frame.start(kArea, file);
        return started.wait(10000);
    }

    // As a kill after the last move: the picture's hash and the saves queued are done.
    void settle()
    {
        // The pool is emptied before the flush, so that saves queued by work running there are
        // written too. Without both steps, the file a second run finds would depend on timing.
        QThreadPool::globalInstance()->waitForDone();
        saved.flush();
    }

    // Resuming goes on after started has been reported, so the test runs the event loop until the
    // game is on. False means the wait ran out.
    bool awaitBoard()
    {
        return QTest::qWaitFor([this] { return view->state().position.course.m_bGameOn; });
    }

    // The solver's points are used as positions in the view without any conversion.
    void drag(const Drag& drag)
    {
        QTest::mousePress(view, Qt::LeftButton, {}, toQPoint(drag.down));
        QTest::mouseRelease(view, Qt::LeftButton, {}, toQPoint(drag.up));
        QCoreApplication::processEvents();
    }

    // The order of the members matters. Those that others refer to come first: settings before
    // recent, and doc, view and recent before frame. Destruction runs backwards, so the frame and
    // the view it owns go while the dialog, sound, clock and stores still exist.
    QSettings settings;
    RecentFiles recent{settings};
    RecordsStore records;
    SavedGameStore saved;
    CTAMRIDoc doc;
    CSummaryDlg summary;
    RecordingSound sound;
    SettableClock clock;
    CTAMRIView* view = new CTAMRIView(summary, sound, clock, 5); // the frame owns it
    CMainFrame frame{doc, *view, recent};
    std::vector<int> quits;
};

// Counts the pixels that differ. Images of different sizes count as wholly different, which for a
// 1024 by 768 board is 786,432 and far above the limit used below.
int pixelsDiffering(const QImage& a, const QImage& b)
{
    if (a.size() != b.size())
        return a.width() * a.height();
    int count = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            count += a.pixel(x, y) != b.pixel(x, y) ? 1 : 0;
    return count;
}

class SavedGameView : public ::testing::Test {
protected:
    // The seed chooses the pattern. Writing the same name again with another seed gives a picture
    // of the same size and path but with other pixels.
    QString writePicture(const char* name, std::uint32_t seed = 3)
    {
        const QString path = m_dir.filePath(QString::fromLatin1(name));
        writeFile(path.toStdString(), writeBmp(patternImage(kArea.width(), kArea.height(), seed)));
        return path;
    }
    QString folder() const { return m_dir.path(); }

    // A run that starts a game of `picture`, makes one move and ends as if killed.
    void playOneMoveAndLeave(const QString& picture)
    {
        ProgramRun first(folder(), 1'700'000'000);
        ASSERT_TRUE(first.start(picture));
        first.view->handle(Input::previewTick());
        first.drag(solvingDrags(first.view->state()).front());
        ASSERT_EQ(first.view->state().position.course.m_nMoves, 1);
        first.settle();
    }
    QString gameFile() const { return m_dir.filePath(QStringLiteral("game.json")); }

    // A fresh folder for each test, shared by its runs and removed with the fixture.
    QTemporaryDir m_dir;
};

struct ResumeCase {
    const char* name;
    int difficulty;
    bool instructions; // F1 over the game before it ends
    bool closed;       // the window closed, or the program killed
};

class SavedGameResume : public SavedGameView, public ::testing::WithParamInterface<ResumeCase> {};

TEST_P(SavedGameResume, TheNextStartPutsTheGameBackAndItSolvesWithTheMovesOfBothRuns)
{
    const ResumeCase& c = GetParam();
    const QString picture = writePicture("beach.bmp");
    std::vector<Drag> drags;
    QImage boardBefore;
    std::string titleBefore;
    constexpr int kFirstRun = 2;
    constexpr Seconds kPlayed = 40;
    {
        ProgramRun first(folder(), 1'700'000'000);
        first.view->setDifficulty(c.difficulty);
        ASSERT_TRUE(first.start(picture));
        first.view->handle(Input::previewTick());
        // One solution is split over both runs: drags 0 and 1 here, the rest after the resume. The
        // later drags solve the game only if the cells come back exactly as they were.
        drags = solvingDrags(first.view->state());
        ASSERT_GT(drags.size(), std::size_t{kFirstRun});
        // The time passes before the moves, so the saves made at the moves already hold 40
        // seconds, even if the program is then killed.
        first.clock.time += kPlayed;
        for (int i = 0; i < kFirstRun; ++i)
            first.drag(drags[static_cast<std::size_t>(i)]);
        if (c.instructions)
            QTest::keyClick(first.view, Qt::Key_F1);
        ASSERT_EQ(first.view->state().position.course.m_nMoves, kFirstRun);
        // A deep copy, as the view it comes from is gone when the boards are compared.
        boardBefore = first.view->canvas().copy();
        titleBefore = first.view->state().screen.texts.m_strFileName + first.view->state().screen.texts.m_strDifficulty;
        if (c.closed) {
            first.clock.time += 5; // the close saves the time up to it
            first.frame.close();
        } else {
            first.settle();
        }
    }

    ProgramRun second(folder(), 1'800'000'000);
    second.view->setDifficulty(kEasy); // the button's, not the game's
    ASSERT_TRUE(second.start());
    ASSERT_TRUE(second.awaitBoard()) << "resumed";
    const GameState& state = second.view->state();
    EXPECT_EQ(state.position.course.m_nMoves, kFirstRun);
    // The time between the runs must not count, so the start is moved to fit the new clock. With
    // second.clock at 1,800,000,000, a killed game has startedAt 1,799,999,960 (40 seconds played)
    // and a closed one 1,799,999,955 (45 seconds).
    EXPECT_EQ(second.clock.now() - state.position.facts.startedAt, kPlayed + (c.closed ? 5 : 0));
    EXPECT_EQ(state.ui.flags.m_bHelpShown, c.instructions);
    EXPECT_EQ(state.screen.texts.m_strFileName + state.screen.texts.m_strDifficulty, titleBefore);
    EXPECT_TRUE(second.frame.windowTitle().contains(picture));
    EXPECT_TRUE(second.view->accessibleName().endsWith(QStringLiteral(", resumed")))
        << second.view->accessibleName().toStdString();
    // Where two cells meet, the stripes repainted move by move and one paint of the whole board
    // (as Space after the instructions makes in any game) leave a few pixels differently; a wrong
    // cell would differ in hundreds.
    EXPECT_LE(pixelsDiffering(second.view->canvas(), boardBefore), 16);

    if (c.instructions)
        QTest::keyClick(second.view, Qt::Key_Space);
    // Tests only the cases with instructions, where Space has just been pressed: going on with the
    // game drops "resumed" from the name.
    EXPECT_FALSE(second.view->accessibleName().contains(QStringLiteral("resumed")) && c.instructions);
    ModalCloser closer;
    for (std::size_t i = kFirstRun; i < drags.size(); ++i)
        second.drag(drags[i]);
    ASSERT_TRUE(QTest::qWaitFor([&] { return closer.summaries.size() == 1; }));
    EXPECT_TRUE(closer.summaries[0].startsWith(QStringLiteral("DONE!")));
    ASSERT_TRUE(QTest::qWaitFor([&] { return second.records.records().totals.games == 1; }));
    const Records records = second.records.records();
    ASSERT_EQ(records.pictures.size(), 1u);
    // Difficulties count from 1 and the array from 0.
    const DifficultyRecord& record = records.pictures.begin()->second.difficulties[c.difficulty - 1];
    EXPECT_EQ(record.fewestMoves, static_cast<std::int64_t>(drags.size())) << "the moves of both runs";
    // The removal of the save may still be queued, so it is flushed before the file is looked for.
    second.saved.flush();
    EXPECT_FALSE(QFile::exists(gameFile())) << "a solved game is never resumed";
}

INSTANTIATE_TEST_SUITE_P(
    Games, SavedGameResume,
    ::testing::Values(ResumeCase{"EasyKilled", kEasy, false, false}, ResumeCase{"MediumClosed", kMedium, false, true},
                      ResumeCase{"HardInstructionsShown", kHard, true, false},
                      ResumeCase{"XtraKilled", kXtra, false, false},
                      ResumeCase{"XtraInstructionsClosed", kXtra, true, true}),
    [](const ::testing::TestParamInfo<ResumeCase>& each) { return std::string(each.param.name); });

// No move is made and the preview's tick never comes, yet the save is enough for the second run to
// go straight to a scrambled board, with no second preview.
TEST_F(SavedGameView, AGameKilledInItsPreviewComesBackScrambledAndSolves)
{
    const QString picture = writePicture("beach.bmp");
    {
        ProgramRun first(folder(), 1'700'000'000);
        ASSERT_TRUE(first.start(picture));
        ASSERT_TRUE(first.view->previewTimerActive());
        first.settle();
    }
    ProgramRun second(folder(), 1'700'000'100);
    ASSERT_TRUE(second.start());
    ASSERT_TRUE(second.awaitBoard());
    EXPECT_FALSE(second.view->previewTimerActive());
    EXPECT_EQ(second.view->state().position.course.m_nMoves, 0);
    ModalCloser closer;
    for (const Drag& drag : solvingDrags(second.view->state()))
        second.drag(drag);
    ASSERT_TRUE(QTest::qWaitFor([&] { return closer.summaries.size() == 1; }));
    EXPECT_TRUE(closer.summaries[0].startsWith(QStringLiteral("DONE!")));
}

// change is applied to the picture's path after the first run has ended and before the second
// starts. told is a piece of the message expected for it.
struct DroppedCase {
    const char* name;
    std::function<void(const QString& picture)> change;
    const char* told;
};

class SavedGameDropped : public SavedGameView, public ::testing::WithParamInterface<DroppedCase> {};

TEST_P(SavedGameDropped, APictureGoneOrChangedEndsTheGameAsPlayedWithAMessageNamingIt)
{
    const QString picture = writePicture("beach.bmp");
    playOneMoveAndLeave(picture);
    GetParam().change(picture);
    ProgramRun second(folder(), 1'700'000'100);
    // Made before start(), as the message may open while the program is starting and needs
    // something to close it.
    ModalCloser closer;
    ASSERT_TRUE(second.start());
    ASSERT_TRUE(closer.waitForMessages(1));
    EXPECT_TRUE(closer.messages[0].contains(picture)) << closer.messages[0].toStdString();
    EXPECT_TRUE(closer.messages[0].contains(QString::fromLatin1(GetParam().told))) << closer.messages[0].toStdString();
    EXPECT_FALSE(second.view->state().position.course.m_bGameOn);
    EXPECT_TRUE(second.view->state().ui.flags.m_bHelpShown) << "the home page";
    // The game counts as played but not as solved. The record is written in the background, hence
    // the wait.
    ASSERT_TRUE(QTest::qWaitFor([&] { return second.records.records().totals.games == 1; }));
    EXPECT_EQ(second.records.records().totals.solved, 0);
    second.saved.flush();
    EXPECT_FALSE(QFile::exists(gameFile()));
}

INSTANTIATE_TEST_SUITE_P(
    Pictures, SavedGameDropped,
    ::testing::Values(DroppedCase{"Gone", [](const QString& p) { ASSERT_TRUE(QFile::remove(p)); }, "is gone"},
                      DroppedCase{"Changed",
                                  [](const QString& p) {
                                      // Seed 9 instead of 3: name and size stay the same, so only
                                      // the pixels tell that the picture has changed.
                                      writeFile(p.toStdString(), writeBmp(patternImage(kArea.width(), kArea.height(), 9)));
                                  },
                                  "has changed"}),
    [](const ::testing::TestParamInfo<DroppedCase>& each) { return std::string(each.param.name); });

TEST_F(SavedGameView, AnotherPictureAskedForReplacesTheGameWhichCountsAsPlayed)
{
    const QString beach = writePicture("beach.bmp");
    const QString hills = writePicture("hills.bmp", 4);
    playOneMoveAndLeave(beach);
    ProgramRun second(folder(), 1'700'000'100);
    ASSERT_TRUE(second.start(hills));
    EXPECT_TRUE(second.view->previewTimerActive()) << "the new picture's game";
    ASSERT_TRUE(QTest::qWaitFor([&] { return second.records.records().totals.games == 1; }));
    const Records records = second.records.records();
    ASSERT_EQ(records.pictures.size(), 1u);
    // The only record is for the old picture, since the new game is still in its preview and has
    // not ended.
    EXPECT_EQ(records.pictures.begin()->second.lastPath, beach.toStdString());
    EXPECT_EQ(records.totals.solved, 0);
    second.saved.flush();
    QFile file(gameFile());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The save holds the picture's path as plain UTF-8 text, so a search for the path shows whose
    // game it is.
    EXPECT_TRUE(file.readAll().contains(hills.toUtf8())) << "the save is the new game's";
}

TEST_F(SavedGameView, AGivenUpGameLeavesNothingToResume)
{
    const QString picture = writePicture("beach.bmp");
    {
        ProgramRun first(folder(), 1'700'000'000);
        ASSERT_TRUE(first.start(picture));
        first.view->handle(Input::previewTick());
        first.drag(solvingDrags(first.view->state()).front());
        ModalCloser closer;
        QTest::keyClick(first.view, Qt::Key_End);
        ASSERT_TRUE(QTest::qWaitFor([&] { return closer.summaries.size() == 1; }));
        // Closing after the game was given up must not save it again; the file is looked for once
        // this run is gone.
        first.frame.close();
    }
    EXPECT_FALSE(QFile::exists(gameFile()));
    ProgramRun second(folder(), 1'700'000'100);
    ASSERT_TRUE(second.start());
    EXPECT_FALSE(second.view->state().position.course.m_bGameOn);
    EXPECT_TRUE(second.view->state().ui.flags.m_bHelpShown);
}

TEST_F(SavedGameView, ADamagedSaveIsMovedAsideToldOnceAndTheGameStartsAtHome)
{
    // A folder named game.json exists but cannot be read as a file, which stands for a damaged
    // save.
    QDir().mkpath(gameFile()); // a folder in its place
    {
        ProgramRun first(folder(), 1'700'000'000);
        ModalCloser closer;
        ASSERT_TRUE(first.start());
        ASSERT_TRUE(closer.waitForMessages(1));
        EXPECT_TRUE(closer.messages[0].contains(gameFile() + QStringLiteral(".broken")));
        EXPECT_TRUE(first.view->state().ui.flags.m_bHelpShown);
        EXPECT_FALSE(first.view->state().position.course.m_bGameOn);
    }
    ProgramRun second(folder(), 1'700'000'100);
    ModalCloser closer;
    ASSERT_TRUE(second.start());
    // Gives a message that comes late the chance to appear before the test says there is none.
    QCoreApplication::processEvents();
    EXPECT_TRUE(closer.messages.empty()) << "told once";
}

} // namespace
} // namespace tamri::test
