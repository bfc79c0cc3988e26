// The lasting records' rules without a file: what a game adds, the bests, what a copy of the game
// writes over a file other copies write too, and the one way a time is shown.
#include "puzzle/DurationText.h"
#include "puzzle/Records.h"
#include "puzzle/RecordsLedger.h"
#include "puzzle/Summary.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace tamri {
namespace {

// Hashes in the form the records accept: 64 characters, small letters or digits. The second ends
// in a digit so that both kinds are covered.
const std::string kPictureA(64, 'a');
const std::string kPictureB = std::string(63, 'b') + '0';

RecordedGame solvedGame(const std::string& hash, int difficulty, int score, int moves, Seconds seconds, int peeks = 0)
{
    // The values go in by position: difficulty, solved, score, moves, seconds, peeks. The hint
    // counts are not given here; withHints sets them on a copy.
    return RecordedGame{FinishedGame{difficulty, true, score, moves, seconds, peeks}, hash, "/pictures/a.bmp"};
}

RecordedGame quitGame(const std::string& hash, int difficulty, int moves, Seconds seconds)
{
    return RecordedGame{FinishedGame{difficulty, false, 0, moves, seconds, 0}, hash, "/pictures/a.bmp"};
}

// A game that showed `hints` hints, `hintMoves` of which made a move.
RecordedGame withHints(RecordedGame game, int hints, int hintMoves)
{
    game.game.hints = hints;
    game.game.hintMoves = hintMoves;
    return game;
}

const DifficultyRecord& recordOf(const Records& records, const std::string& hash, int difficulty)
{
    // Static because the function returns a reference, which must stay valid after the call. A
    // picture without an entry thus reads like a record that was never touched.
    static const DifficultyRecord none;
    const auto picture = records.pictures.find(hash);
    // Difficulties count from 1 and the slots from 0, so EASY is slot 0. The caller has to pass at
    // least 1.
    return picture == records.pictures.end() ? none : picture->second.difficulties[static_cast<std::size_t>(difficulty - 1)];
}

// Records that `games` quit games at EASY on `hash` left, as another copy of the game may write.
Records recordsOf(const std::string& hash, int games)
{
    // The games are identical, 3 moves and 10 seconds each, so two results for the same hash and
    // count compare equal; 3 games make totals of 3 played, 0 solved, 30 seconds.
    Records records;
    for (int i = 0; i < games; ++i)
        addGame(records, quitGame(hash, 1, 3, 10));
    return records;
}

TEST(RecordsBests, FollowTheSolvedGamesOfOnePictureAtOneDifficulty)
{
    const std::string& h = kPictureA;
    struct Case {
        const char* name;
        std::vector<RecordedGame> games;
        // What picture A at difficulty 2 must hold, whatever the case played. Cases about another
        // picture or difficulty therefore expect an untouched record here.
        DifficultyRecord expected;
        // Games, solved, seconds, helped solves and hints over everything played, with or without
        // a picture.
        LifetimeTotals totals;
    };
    // A record reads played, solved, best score, fewest moves, fastest seconds, solved without a
    // peek, helped; {} is a best not set. In the second case the score 200 comes from the first
    // game, the 10 moves from the second and the 50 seconds from the third, while the time adds up
    // to 90 + 60 + 50 = 200.
    const Case cases[] = {
        {"a quit counts as played and sets no best", {quitGame(h, 2, 5, 30)}, {1, 0, {}, {}, {}, false}, {1, 0, 30}},
        {"each best may come from another game",
         {solvedGame(h, 2, 200, 12, 90, 1), solvedGame(h, 2, 150, 10, 60, 2), solvedGame(h, 2, 180, 14, 50, 1)},
         {3, 3, 200, 10, 50, false},
         {3, 3, 200}},
        {"one game without a peek is enough",
         {solvedGame(h, 2, 100, 9, 40, 2), solvedGame(h, 2, 90, 11, 70, 0), solvedGame(h, 2, 80, 12, 80, 3)},
         {3, 3, 100, 9, 40, true},
         {3, 3, 190}},
        {"a quit without a peek is not a solve without one",
         {quitGame(h, 2, 3, 10), solvedGame(h, 2, 120, 8, 100, 1)},
         {2, 1, 120, 8, 100, false},
         {2, 1, 110}},
        {"a quit after a solve keeps the bests",
         {solvedGame(h, 2, 156, 9, 95), quitGame(h, 2, 1, 5)},
         {2, 1, 156, 9, 95, true},
         {2, 1, 100}},
        {"a clock that ran backwards adds no time", {solvedGame(h, 2, 100, 7, -20)}, {1, 1, 100, 7, 0, true}, {1, 1, 0}},
        {"another difficulty is another record", {solvedGame(h, 3, 400, 7, 20)}, {}, {1, 1, 20}},
        {"another picture is another record", {solvedGame(kPictureB, 2, 400, 7, 20)}, {}, {1, 1, 20}},
        {"a game without a picture counts in the totals only", {solvedGame("", 2, 100, 7, 20)}, {}, {1, 1, 20}},
        {"a hash in capitals is no picture", {solvedGame(std::string(64, 'A'), 2, 100, 7, 20)}, {}, {1, 1, 20}},
        {"a hash a digit short is no picture", {solvedGame(std::string(63, 'a'), 2, 100, 7, 20)}, {}, {1, 1, 20}},
        {"a helped solve counts as solved and sets no best, not even the peek flag",
         {withHints(solvedGame(h, 2, 300, 7, 40), 2, 1)},
         {1, 1, {}, {}, {}, false, 1},
         {1, 1, 40, 1, 2}},
        {"a helped solve better than every clean one leaves their bests",
         {solvedGame(h, 2, 150, 12, 90, 1), withHints(solvedGame(h, 2, 900, 3, 5), 1, 1), solvedGame(h, 2, 120, 10, 80, 2)},
         {3, 3, 150, 10, 80, false, 1},
         {3, 3, 175, 1, 1}},
        {"a clean solve after helped ones sets the bests",
         {withHints(solvedGame(h, 2, 400, 5, 10), 3, 3), withHints(solvedGame(h, 2, 350, 6, 12), 1, 1),
          solvedGame(h, 2, 100, 9, 60, 0)},
         {3, 3, 100, 9, 60, true, 2},
         {3, 3, 82, 2, 4}},
        {"hints that made no move leave the solve clean", {withHints(solvedGame(h, 2, 200, 8, 30), 2, 0)},
         {1, 1, 200, 8, 30, true, 0},
         {1, 1, 30, 0, 2}},
        {"a quit game's hints count, and it is not helped", {withHints(quitGame(h, 2, 4, 25), 3, 2)},
         {1, 0, {}, {}, {}, false, 0},
         {1, 0, 25, 0, 3}},
        {"a helped solve without a picture counts in the totals only",
         {withHints(solvedGame("", 2, 100, 7, 20), 1, 1)},
         {},
         {1, 1, 20, 1, 1}},
        {"a count of hints below zero adds none", {withHints(solvedGame(h, 2, 100, 7, 20), -4, 0)},
         {1, 1, 100, 7, 20, true, 0},
         {1, 1, 20, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Records records;
        // True even for a game whose hash is no picture, since it still counts in the totals.
        for (const RecordedGame& game : c.games)
            EXPECT_TRUE(addGame(records, game));
        EXPECT_EQ(recordOf(records, h, 2), c.expected);
        EXPECT_EQ(records.totals, c.totals);
        // The bests shown to the player must agree with the record; they carry the score and the
        // time, not the moves.
        EXPECT_EQ(bestsFor(records, h, 2), (PictureBests{c.expected.bestScore, c.expected.fastestSeconds}));
    }
}

TEST(RecordsBests, AGameAtAnUnknownDifficultyChangesNothing)
{
    // The values just outside 1 to 4, and a negative one. Neither the totals nor a picture entry
    // may change, and asking for the bests has to be harmless as well.
    for (const int difficulty : {0, 5, -1}) {
        Records records;
        EXPECT_FALSE(addGame(records, solvedGame(kPictureA, difficulty, 100, 7, 10))) << difficulty;
        EXPECT_EQ(records, Records{}) << difficulty;
        EXPECT_EQ(bestsFor(records, kPictureA, difficulty), PictureBests{}) << difficulty;
    }
}

TEST(RecordsBests, KeepThePathThePictureWasLastPlayedUnder)
{
    Records records;
    // Worse than the other game on purpose, 320 points against 400 and 80 seconds against 50: the
    // path has to follow the last game even when it sets no best.
    RecordedGame moved = solvedGame(kPictureA, 3, 320, 9, 80, 1);
    moved.picturePath = "/pictures/moved/renamed.bmp";
    addGame(records, solvedGame(kPictureA, 3, 400, 7, 50));
    addGame(records, moved);
    // The hash alone is the key, so a renamed picture stays one entry.
    ASSERT_EQ(records.pictures.size(), 1U);
    EXPECT_EQ(records.pictures.at(kPictureA).lastPath, "/pictures/moved/renamed.bmp");
    EXPECT_EQ(bestsFor(records, kPictureA, 3), (PictureBests{400, 50})) << "the bests under the first path count";
}

// One copy of the game writes the file that other copies write too: before each write it reads
// the file again and puts what it has not written yet on top.
TEST(RecordsLedger, PutsTheGamesNotWrittenYetOnTopOfWhatTheFileHoldsNow)
{
    RecordsLedger ledger;
    ledger.readBack(recordsOf(kPictureA, 2));
    ASSERT_TRUE(ledger.add(solvedGame(kPictureB, 2, 150, 9, 20)));
    EXPECT_TRUE(ledger.hasUnwritten());
    EXPECT_EQ(ledger.records().totals.games, 3) << "shown at once, before any write";

    // Another copy added a game meanwhile.
    ledger.readBack(recordsOf(kPictureA, 3));
    // The new read replaces the old one and the waiting game goes on top: 3 + 1 = 4. Adding the
    // reads together would give 6.
    EXPECT_EQ(ledger.records().totals.games, 4);
    EXPECT_EQ(recordOf(ledger.records(), kPictureA, 1).played, 3);
    EXPECT_EQ(recordOf(ledger.records(), kPictureB, 2).bestScore, 150);

    // Tells the ledger that its records are now in the file. From here the game on picture B comes
    // back with the read and must not be added by the ledger too.
    ledger.written();
    EXPECT_FALSE(ledger.hasUnwritten());
    Records onFile = ledger.records();
    addGame(onFile, quitGame(kPictureA, 1, 1, 1));
    ledger.readBack(onFile);
    EXPECT_EQ(ledger.records(), onFile) << "a game written is not added again";
}

TEST(RecordsLedger, GamesThatCouldNotBeWrittenAreAddedOnceToEachLaterRead)
{
    RecordsLedger ledger;
    ledger.readBack(Records{});
    ledger.add(solvedGame(kPictureA, 1, 100, 7, 10));
    // A read with no call of written() before it is how the ledger learns that the game still
    // waits.
    ledger.readBack(Records{}); // the write failed
    ledger.add(solvedGame(kPictureA, 1, 90, 6, 12));
    ledger.readBack(recordsOf(kPictureB, 1)); // failed again; another copy could write
    // The other copy's quit game of 10 seconds plus the two waiting solves of 10 and 12: 3 games,
    // 2 solved, 32 seconds. A game added twice would show in all three numbers.
    EXPECT_EQ(ledger.records().totals, (LifetimeTotals{3, 2, 32}));
    EXPECT_EQ(recordOf(ledger.records(), kPictureA, 1).played, 2);
    EXPECT_EQ(recordOf(ledger.records(), kPictureA, 1).fewestMoves, 6);
}

TEST(RecordsLedger, AFileThatCannotBeReadLeavesTheRecordsLastReadInItsPlace)
{
    RecordsLedger ledger;
    ledger.readBack(recordsOf(kPictureA, 2));
    ledger.add(solvedGame(kPictureB, 4, 500, 11, 59));
    // nullopt stands for a file that could not be read: the 2 games of the last read stay, and the
    // waiting one makes 3.
    ledger.readBack(std::nullopt);
    EXPECT_EQ(ledger.records().totals.games, 3);
    EXPECT_EQ(recordOf(ledger.records(), kPictureA, 1).played, 2);

    // A missing file is no damage: it holds nothing.
    ledger.readBack(Records{});
    // Empty records do replace the last read, so only the waiting game is left.
    EXPECT_EQ(ledger.records().totals.games, 1);
}

TEST(RecordsLedger, AClearKeepsNoGameOfTheFileNorOfThoseNotWrittenUntilItIsWritten)
{
    RecordsLedger ledger;
    ledger.readBack(recordsOf(kPictureA, 2));
    ledger.add(solvedGame(kPictureA, 1, 100, 7, 10));
    // Drops both the games read and the one still waiting, and itself becomes something to write.
    ledger.clear();
    EXPECT_EQ(ledger.records(), Records{});
    EXPECT_TRUE(ledger.hasUnwritten()) << "the empty records are to be written";

    // The write failed; the file still holds its games, and a game is played after the clear.
    ledger.readBack(recordsOf(kPictureA, 3));
    // Until the clear is written, what the file holds is ignored; otherwise a failed write would
    // bring the cleared games back.
    EXPECT_EQ(ledger.records(), Records{});
    ledger.add(quitGame(kPictureB, 2, 1, 4));
    // An unreadable file and a readable one must give the same result here, as neither may add to
    // the game played since the clear.
    ledger.readBack(std::nullopt);
    EXPECT_EQ(ledger.records().totals.games, 1) << "only the game after the clear";
    ledger.readBack(recordsOf(kPictureA, 3));
    EXPECT_EQ(ledger.records().totals.games, 1);

    ledger.written();
    EXPECT_FALSE(ledger.hasUnwritten());
    // Reads count again, and the game on picture B no longer waits, so the total is the file's 5
    // and not 6.
    ledger.readBack(recordsOf(kPictureA, 5));
    EXPECT_EQ(ledger.records().totals.games, 5) << "once written, the clear is over";
}

TEST(RecordsLedger, ARefusedGameWaitsForNoWrite)
{
    RecordsLedger ledger;
    ledger.readBack(recordsOf(kPictureA, 1));
    // Difficulty 0 is refused. A refused game must not be kept as unwritten, or the ledger would
    // ask for a write that changes nothing.
    EXPECT_FALSE(ledger.add(solvedGame(kPictureA, 0, 100, 7, 10)));
    EXPECT_FALSE(ledger.hasUnwritten());
    EXPECT_EQ(ledger.records(), recordsOf(kPictureA, 1));
}

TEST(Duration, MinutesAndSecondsUnderAnHourAndHoursFromOneOn)
{
    // Minutes are padded to two digits only behind hours: 65 gives 1:05, but 3725 = 3600 + 2 * 60
    // + 5 gives 1:02:05. 3599 is the last value without hours, hours grow past two digits, and a
    // negative time shows as zero.
    const std::pair<Seconds, const char*> cases[] = {
        {0, "0:00"},       {5, "0:05"},       {59, "0:59"},       {60, "1:00"},        {65, "1:05"},
        {600, "10:00"},    {3599, "59:59"},   {3600, "1:00:00"},  {3725, "1:02:05"},   {4500, "1:15:00"},
        {36000, "10:00:00"}, {360000, "100:00:00"}, {-3, "0:00"},
    };
    for (const auto& [seconds, text] : cases)
        EXPECT_EQ(durationText(seconds), text) << seconds;
}

TEST(BestLine, ShowsTheBestsInTheOneDurationFormat)
{
    // The helped flag matters only while no best is set; once there is one, the line is the same
    // either way. A best of 0 points is still a best and is shown as such.
    const struct {
        PictureBests bests;
        bool helped;
        const char* line;
    } cases[] = {
        {{}, false, "Best For This Picture At MED.: Not Solved Yet"},
        {{156, 95}, false, "Best For This Picture At MED.: 156 Points, 1:35"},
        {{0, 59}, false, "Best For This Picture At MED.: 0 Points, 0:59"},
        // As the records window shows it, not as "75:00".
        {{348, 4500}, false, "Best For This Picture At MED.: 348 Points, 1:15:00"},
        // A helped solve did solve the picture, though it set no best.
        {{}, true, "Best For This Picture At MED.: None Without Help Yet"},
        {{156, 95}, true, "Best For This Picture At MED.: 156 Points, 1:35"},
    };
    for (const auto& c : cases) {
        std::string summary = "QUIT!";
        appendBestLine(summary, 2, c.bests, c.helped);
        // The line is set off by one blank line and ends without a line break; the text already in
        // the summary stays as it was.
        EXPECT_EQ(summary, std::string("QUIT!\r\n\r\n") + c.line);
    }
}

} // namespace
} // namespace tamri
