#include "puzzle/CalendarDate.h"

#include <gtest/gtest.h>

#include <limits>

namespace tamri {
namespace {

CalendarDate date(int year, int month, int day)
{
    const std::optional<CalendarDate> made = CalendarDate::of(year, month, day);
    EXPECT_TRUE(made) << year << "-" << month << "-" << day;
    return made.value_or(CalendarDate{});
}

TEST(CalendarDate, ParsesAndWritesDaysTheCalendarHas)
{
    const struct {
        const char* text;
        int year, month, day;
    } cases[] = {
        {"2026-12-24", 2026, 12, 24}, {"1970-01-01", 1970, 1, 1}, {"2024-02-29", 2024, 2, 29},
        {"2000-02-29", 2000, 2, 29},  {"2026-04-30", 2026, 4, 30}, {"2026-01-31", 2026, 1, 31},
        {"0000-01-01", 0, 1, 1},      {"0000-02-29", 0, 2, 29},    {"9999-12-31", 9999, 12, 31},
    };
    for (const auto& c : cases) {
        const auto parsed = parseDate(c.text);
        ASSERT_TRUE(std::holds_alternative<CalendarDate>(parsed)) << c.text;
        EXPECT_EQ(std::get<CalendarDate>(parsed), date(c.year, c.month, c.day)) << c.text;
        EXPECT_EQ(formatDate(std::get<CalendarDate>(parsed)), c.text);
    }
}

TEST(CalendarDate, RefusesWhatIsNotADate)
{
    const struct {
        const char* text;
        DateFault fault;
    } cases[] = {
        {"2026-02-29", DateFault::NoSuchDay},       {"1900-02-29", DateFault::NoSuchDay},
        {"2026-02-30", DateFault::NoSuchDay},       {"2026-04-31", DateFault::NoSuchDay},
        {"2026-12-00", DateFault::NoSuchDay},       {"2026-12-32", DateFault::NoSuchDay},
        {"2026-00-10", DateFault::NoSuchMonth},     {"2026-13-01", DateFault::NoSuchMonth},
        {"", DateFault::NotYearMonthDay},           {"26-12-24", DateFault::NotYearMonthDay},
        {"2026-1-05", DateFault::NotYearMonthDay},  {"2026-12-24 ", DateFault::NotYearMonthDay},
        {" 2026-12-24", DateFault::NotYearMonthDay}, {"2026-12-24T10:00", DateFault::NotYearMonthDay},
        {"2026/12/24", DateFault::NotYearMonthDay}, {"20261224", DateFault::NotYearMonthDay},
        {"+026-12-24", DateFault::NotYearMonthDay}, {"2026-+1-01", DateFault::NotYearMonthDay},
        {"2026-12-2x", DateFault::NotYearMonthDay}, {"12026-12-24", DateFault::NotYearMonthDay},
    };
    for (const auto& c : cases) {
        const auto parsed = parseDate(c.text);
        ASSERT_TRUE(std::holds_alternative<DateFault>(parsed)) << c.text;
        EXPECT_EQ(std::get<DateFault>(parsed), c.fault) << c.text;
    }
}

TEST(CalendarDate, MakesOnlyDaysOfTheWrittenYears)
{
    EXPECT_FALSE(CalendarDate::of(-1, 12, 31));
    EXPECT_FALSE(CalendarDate::of(10000, 1, 1));
    EXPECT_FALSE(CalendarDate::of(2026, 2, 29));
    EXPECT_FALSE(CalendarDate::of(2026, 0, 1));
    EXPECT_LT(date(2026, 12, 31), date(2027, 1, 1));
    EXPECT_LT(date(2026, 11, 30), date(2026, 12, 1));
    EXPECT_EQ(formatDate(CalendarDate{}), "1970-01-01");
}

TEST(CalendarDate, DayNumbersCountFrom1970)
{
    const struct {
        const char* text;
        int days;
        Weekday weekday;
    } cases[] = {
        {"1970-01-01", 0, Weekday::Thursday},       {"1969-12-31", -1, Weekday::Wednesday},
        {"1969-12-29", -3, Weekday::Monday},        {"2000-01-01", 10957, Weekday::Saturday},
        {"2000-03-01", 11017, Weekday::Wednesday},  {"2024-02-29", 19782, Weekday::Thursday},
        {"2026-12-24", 20811, Weekday::Thursday},   {"0000-01-01", -719528, Weekday::Saturday},
        {"9999-12-31", 2932896, Weekday::Friday},
    };
    for (const auto& c : cases) {
        const CalendarDate day = std::get<CalendarDate>(parseDate(c.text));
        EXPECT_EQ(dayNumber(day), c.days) << c.text;
        EXPECT_EQ(weekday(day), c.weekday) << c.text;
        EXPECT_EQ(dateOfDayNumber(c.days), day) << c.text;
    }
}

// Every day of the written years, one after another: each is the day after the one before, and
// its number comes back to it.
TEST(CalendarDate, DayNumbersWalkTheWholeCalendar)
{
    const int first = dayNumber(date(0, 1, 1));
    const int last = dayNumber(date(9999, 12, 31));
    EXPECT_FALSE(dateOfDayNumber(first - 1));
    EXPECT_FALSE(dateOfDayNumber(last + 1));
    CalendarDate previous = *dateOfDayNumber(first);
    for (int days = first + 1; days <= last; ++days) {
        const std::optional<CalendarDate> today = dateOfDayNumber(days);
        ASSERT_TRUE(today) << days;
        const bool nextInMonth = today->year() == previous.year() && today->month() == previous.month() &&
                                 today->day() == previous.day() + 1;
        const bool firstOfNextMonth = today->day() == 1 &&
                                      previous.day() == daysInMonth(previous.year(), previous.month()) &&
                                      (today->month() == previous.month() + 1
                                           ? today->year() == previous.year()
                                           : today->month() == 1 && previous.month() == 12 &&
                                                 today->year() == previous.year() + 1);
        ASSERT_TRUE(nextInMonth || firstOfNextMonth) << formatDate(previous) << " then " << formatDate(*today);
        ASSERT_EQ(dayNumber(*today), days) << formatDate(*today);
        ASSERT_EQ(static_cast<int>(weekday(*today)), static_cast<int>(weekday(previous)) % 7 + 1) << formatDate(*today);
        previous = *today;
    }
}

TEST(CalendarDate, UtcDateOfAMoment)
{
    const struct {
        Seconds moment;
        const char* date;
    } cases[] = {
        {0, "1970-01-01"},          {86399, "1970-01-01"},          {86400, "1970-01-02"},
        {-1, "1969-12-31"},         {-86400, "1969-12-31"},         {-86401, "1969-12-30"},
        {1798070400, "2026-12-24"}, {1798070399, "2026-12-23"},
    };
    for (const auto& c : cases) {
        const std::optional<CalendarDate> day = utcDateAt(c.moment);
        ASSERT_TRUE(day) << c.moment;
        EXPECT_EQ(formatDate(*day), c.date) << c.moment;
    }
    EXPECT_FALSE(utcDateAt(std::numeric_limits<Seconds>::max()));
    EXPECT_FALSE(utcDateAt(std::numeric_limits<Seconds>::min()));
}

TEST(CalendarDate, FaultTextsQuoteTheText)
{
    EXPECT_EQ(dateFaultText(DateFault::NotYearMonthDay, "24.12.2026"),
              "\"24.12.2026\" is not a date written as YYYY-MM-DD.");
    EXPECT_EQ(dateFaultText(DateFault::NoSuchMonth, "2026-13-01"), "\"2026-13-01\" is not a date: months run from 01 to 12.");
    EXPECT_EQ(dateFaultText(DateFault::NoSuchDay, "2026-02-30"), "\"2026-02-30\" is not a date: its month has no such day.");
}

} // namespace
} // namespace tamri
