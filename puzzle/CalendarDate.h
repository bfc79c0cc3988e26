#pragma once
#include "puzzle/Clock.h"

#include <compare>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace tamri {

constexpr bool isLeapYear(int year)
{
    return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
}

// 0 for a month the calendar lacks.
constexpr int daysInMonth(int year, int month)
{
    switch (month) {
    case 1: case 3: case 5: case 7: case 8: case 10: case 12: return 31;
    case 4: case 6: case 9: case 11: return 30;
    case 2: return isLeapYear(year) ? 29 : 28;
    default: return 0;
    }
}

// A day of the Gregorian calendar, run back before its adoption as ISO 8601 does, in the years
// "YYYY-MM-DD" can write: 0000 to 9999. Only days the calendar has can be made, so a date in hand
// needs no checking.
class CalendarDate {
public:
    constexpr CalendarDate() = default; // 1970-01-01, where day numbers begin

    static constexpr std::optional<CalendarDate> of(int year, int month, int day)
    {
        if (year < 0 || year > 9999 || day < 1 || day > daysInMonth(year, month))
            return std::nullopt;
        return CalendarDate(year, month, day);
    }

    constexpr int year() const { return m_year; }
    constexpr int month() const { return m_month; }
    constexpr int day() const { return m_day; }

    friend constexpr auto operator<=>(const CalendarDate&, const CalendarDate&) = default;

private:
    constexpr CalendarDate(int year, int month, int day) : m_year(year), m_month(month), m_day(day) {}

    int m_year = 1970;
    int m_month = 1;
    int m_day = 1;
};

// Days since 1970-01-01, negative before it: two dates' distance is the difference.
int dayNumber(CalendarDate date);
// The date of a day number; none outside the years 0000 to 9999.
std::optional<CalendarDate> dateOfDayNumber(int days);
// The date in Greenwich when that many seconds have passed since 1970 began there.
std::optional<CalendarDate> utcDateAt(Seconds sinceEpoch);

enum class Weekday { Monday = 1, Tuesday, Wednesday, Thursday, Friday, Saturday, Sunday };
Weekday weekday(CalendarDate date);

enum class DateFault {
    NotYearMonthDay, // anything but four digits, a dash, two digits, a dash, two digits
    NoSuchMonth,
    NoSuchDay, // day 00, or past its month's end: 2026-02-29, 2026-04-31
};

// Strictly "YYYY-MM-DD": no spaces, signs, two-digit years or text after it.
std::variant<CalendarDate, DateFault> parseDate(std::string_view text);
std::string formatDate(CalendarDate date);

// Why `text` is not a date, as one line in the language of the core's texts.
std::string dateFaultText(DateFault fault, std::string_view text);

} // namespace tamri
