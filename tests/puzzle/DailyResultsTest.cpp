// Daily puzzles in the lasting records: one result per day, the first solve of its puzzle, and the
// runs of days in a row they make.
#include "puzzle/DailyResults.h"
#include "puzzle/Records.h"

#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

namespace tamri {
namespace {

CalendarDate day(const char* text)
{
    const auto parsed = parseDate(text);
    EXPECT_TRUE(std::holds_alternative<CalendarDate>(parsed)) << text;
    return std::holds_alternative<CalendarDate>(parsed) ? std::get<CalendarDate>(parsed) : CalendarDate{};
}

// A game of the puzzle of `date`, played on a picture of the records' own.
RecordedGame dailyGame(const char* date, bool solved = true, int moves = 20)
{
    FinishedGame game{3, solved, solved ? 200 : 0, moves, 90, 1};
    game.leastMoves = 12;
    game.deal.daily = day(date);
    return RecordedGame{game, std::string(64, 'c'), "/pictures/lighthouse-1024x768.bmp"};
}

TEST(DailyRuns, CountDaysInARowEndingTodayOrYesterday)
{
    struct Played {
        const char* date;
        bool solved = true;
    };
    const struct {
        const char* name;
        std::vector<Played> games; // in the order they were played
        const char* today;
        DailyRuns runs;
        std::size_t days; // with a result
    } cases[] = {
        {"no daily puzzle played", {}, "2026-12-10", {0, 0}, 0},
        {"today's puzzle solved", {{"2026-12-10"}}, "2026-12-10", {1, 1}, 1},
        {"three days ending today", {{"2026-12-08"}, {"2026-12-09"}, {"2026-12-10"}}, "2026-12-10", {3, 3}, 3},
        {"today's puzzle still waits", {{"2026-12-08"}, {"2026-12-09"}}, "2026-12-10", {2, 2}, 2},
        {"a whole day missed ends the run", {{"2026-12-07"}, {"2026-12-08"}}, "2026-12-10", {0, 2}, 2},
        {"a gap splits the runs",
         {{"2026-12-01"}, {"2026-12-02"}, {"2026-12-03"}, {"2026-12-05"}, {"2026-12-06"}},
         "2026-12-06",
         {2, 3},
         5},
        {"a missed day replayed later joins its neighbours",
         {{"2026-12-01"}, {"2026-12-02"}, {"2026-12-04"}, {"2026-12-05"}, {"2026-12-03"}},
         "2026-12-05",
         {5, 5},
         5},
        {"a quit makes no result", {{"2026-12-08"}, {"2026-12-09", false}, {"2026-12-10"}}, "2026-12-10", {1, 1}, 2},
        {"a quit and then a solve of the same day",
         {{"2026-12-09", false}, {"2026-12-09"}, {"2026-12-10"}},
         "2026-12-10",
         {2, 2},
         2},
        {"a day solved twice counts once", {{"2026-12-09"}, {"2026-12-09"}, {"2026-12-10"}}, "2026-12-10", {2, 2}, 2},
        {"across a month's end", {{"2027-01-30"}, {"2027-01-31"}, {"2027-02-01"}}, "2027-02-01", {3, 3}, 3},
        {"across a year's end, today waiting", {{"2026-12-30"}, {"2026-12-31"}, {"2027-01-01"}}, "2027-01-02", {3, 3}, 3},
        {"across a leap day", {{"2028-02-28"}, {"2028-02-29"}, {"2028-03-01"}}, "2028-03-01", {3, 3}, 3},
        {"February 28 to March 1 in a common year", {{"2027-02-28"}, {"2027-03-01"}}, "2027-03-01", {2, 2}, 2},
        {"a leap day missed", {{"2028-02-28"}, {"2028-03-01"}}, "2028-03-01", {1, 1}, 2},
        // The clock was put back: what lies after today does not make today's run longer.
        {"a day after today", {{"2026-12-09"}, {"2026-12-10"}, {"2026-12-11"}}, "2026-12-10", {2, 3}, 3},
        {"the calendar's first day", {{"0000-01-01"}}, "0000-01-01", {1, 1}, 1},
        {"the calendar's last day", {{"9999-12-30"}, {"9999-12-31"}}, "9999-12-31", {2, 2}, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Records records;
        for (const Played& played : c.games)
            ASSERT_TRUE(addGame(records, dailyGame(played.date, played.solved)));
        EXPECT_EQ(records.daily.size(), c.days);
        EXPECT_EQ(dailyRuns(records.daily, day(c.today)), c.runs);
    }
}

TEST(DailyResults, KeepTheFirstSolveOfEachDayAsItWasPlayed)
{
    Records records;
    addGame(records, dailyGame("2026-12-10", false, 3));
    RecordedGame first = dailyGame("2026-12-10", true, 17);
    first.game.seconds = 140;
    first.game.peeks = 2;
    first.game.hints = 3;
    first.game.hintMoves = 1;
    addGame(records, first);
    addGame(records, dailyGame("2026-12-10", true, 12)); // better, but later
    addGame(records, dailyGame("2026-12-11", true, 25));

    ASSERT_EQ(records.daily.size(), 2U);
    EXPECT_EQ(records.daily.at(day("2026-12-10")), (DailyResult{3, 17, 12, 140, 2, 3, true}));
    EXPECT_EQ(records.daily.at(day("2026-12-11")), (DailyResult{3, 25, 12, 90, 1, 0, false}));
    EXPECT_EQ(records.totals.games, 4) << "every daily game is a game";
    EXPECT_EQ(records.totals.solved, 3);
    const DifficultyRecord& lighthouse = records.pictures.at(std::string(64, 'c')).difficulties[2];
    EXPECT_EQ(lighthouse.played, 4) << "and counts on its picture as any other";
    EXPECT_EQ(lighthouse.fewestMoves, 12);
}

TEST(DailyResults, OnlyASolvedGameOfADaysPuzzleMakesAResult)
{
    RecordedGame ordinary = dailyGame("2026-12-10");
    ordinary.game.deal.daily.reset();
    RecordedGame unknownDifficulty = dailyGame("2026-12-10");
    unknownDifficulty.game.difficulty = 5;
    RecordedGame withoutPicture = dailyGame("2026-12-10");
    withoutPicture.pictureHash.clear();

    Records records;
    addGame(records, ordinary);
    addGame(records, dailyGame("2026-12-10", false));
    EXPECT_FALSE(addGame(records, unknownDifficulty));
    EXPECT_TRUE(records.daily.empty());
    addGame(records, withoutPicture);
    EXPECT_EQ(records.daily.size(), 1U) << "the day's puzzle was solved, whatever picture it was read from";
}

TEST(DailyResults, TheTotalsCountGamesFromAnotherPicturesCode)
{
    Records records;
    RecordedGame fromOtherCode = dailyGame("2026-12-10");
    fromOtherCode.game.deal.daily.reset();
    fromOtherCode.game.deal.otherPicture = true;
    addGame(records, fromOtherCode);
    fromOtherCode.game.solved = false;
    addGame(records, fromOtherCode);
    addGame(records, dailyGame("2026-12-10"));
    EXPECT_EQ(records.totals.games, 3);
    EXPECT_EQ(records.totals.otherPicture, 2) << "solved or not";
}

} // namespace
} // namespace tamri
