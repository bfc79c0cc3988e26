#include "puzzle/DailyPuzzle.h"

#include "puzzle/Difficulty.h"

#include <gtest/gtest.h>

#include <set>
#include <utility>

namespace tamri {
namespace {

CalendarDate parsed(const char* text)
{
    return std::get<CalendarDate>(parseDate(text));
}

// Worked out apart from the game: a change of the hash, the samples' turns or the week fails here,
// since every player would otherwise get another board that day than the others.
TEST(DailyPuzzle, FixedDays)
{
    const struct {
        const char* date;
        std::string_view sample;
        int difficulty;
        std::uint32_t seed;
    } cases[] = {
        {"2026-12-01", "balloons", kEasy, 2378728574u},    // the first, a Tuesday
        {"2026-12-02", "lighthouse", kMedium, 262508768u},
        {"2026-12-24", "garden", kMedium, 786775990u},     // a Thursday
        {"2026-12-27", "mosaic", kXtra, 1317295595u},      // a Sunday
        {"2027-01-01", "garden", kHard, 1027883379u},      // a Friday
        {"2028-02-29", "garden", kEasy, 3495656794u},      // a leap day, a Tuesday
        {"2030-06-15", "balloons", kHard, 3240239552u},    // a Saturday
        {"2099-12-31", "lighthouse", kMedium, 3040561679u},
    };
    for (const auto& c : cases) {
        const std::optional<DailyPuzzle> puzzle = dailyPuzzle(parsed(c.date));
        ASSERT_TRUE(puzzle) << c.date;
        EXPECT_EQ(formatDate(puzzle->date), c.date);
        EXPECT_EQ(kSamplePictureNames.at(static_cast<std::size_t>(puzzle->sample)), c.sample) << c.date;
        EXPECT_EQ(puzzle->difficulty, c.difficulty) << c.date;
        EXPECT_EQ(puzzle->seed, c.seed) << c.date;
        EXPECT_EQ(dailyPuzzle(parsed(c.date)), puzzle) << "the same day, the same puzzle";
    }
}

TEST(DailyPuzzle, NoneBeforeTheFirst)
{
    EXPECT_EQ(formatDate(kFirstDailyPuzzle), "2026-12-01");
    EXPECT_FALSE(dailyPuzzle(parsed("2026-11-30")));
    EXPECT_FALSE(dailyPuzzle(parsed("1970-01-01")));
    EXPECT_FALSE(dailyPuzzle(parsed("0000-01-01")));
    EXPECT_TRUE(dailyPuzzle(kFirstDailyPuzzle));
    EXPECT_TRUE(dailyPuzzle(parsed("9999-12-31")));
    EXPECT_EQ(noDailyPuzzleText(), "The first daily puzzle is on 2026-12-01.");
}

TEST(DailyPuzzle, TheWeekRisesFromEasyToXtra)
{
    const struct {
        const char* date;
        Weekday day;
        int difficulty;
    } week[] = {
        {"2026-12-07", Weekday::Monday, kEasy},     {"2026-12-08", Weekday::Tuesday, kEasy},
        {"2026-12-09", Weekday::Wednesday, kMedium}, {"2026-12-10", Weekday::Thursday, kMedium},
        {"2026-12-11", Weekday::Friday, kHard},     {"2026-12-12", Weekday::Saturday, kHard},
        {"2026-12-13", Weekday::Sunday, kXtra},
    };
    for (const auto& c : week) {
        EXPECT_EQ(weekday(parsed(c.date)), c.day) << c.date;
        EXPECT_EQ(dailyDifficulty(c.day), c.difficulty) << c.date;
        EXPECT_EQ(dailyPuzzle(parsed(c.date))->difficulty, c.difficulty) << c.date;
    }
}

// Over a century of days: no two days in a row share a seed or a sample, and each four weeks
// bring every sample at every weekday once.
TEST(DailyPuzzle, DaysInARowDiffer)
{
    const int first = dayNumber(kFirstDailyPuzzle);
    DailyPuzzle previous = *dailyPuzzle(kFirstDailyPuzzle);
    std::set<std::pair<int, Weekday>> fourWeeks{{previous.sample, weekday(previous.date)}};
    for (int days = first + 1; days < first + 36525; ++days) {
        const DailyPuzzle today = *dailyPuzzle(*dateOfDayNumber(days));
        ASSERT_NE(today.seed, previous.seed) << formatDate(today.date);
        ASSERT_NE(today.sample, previous.sample) << formatDate(today.date);
        ASSERT_GE(today.sample, 0);
        ASSERT_LT(today.sample, 4);
        if (days < first + 28)
            fourWeeks.emplace(today.sample, weekday(today.date));
        previous = today;
    }
    EXPECT_EQ(fourWeeks.size(), 28u);
}

} // namespace
} // namespace tamri
