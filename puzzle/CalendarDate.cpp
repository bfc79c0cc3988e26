#include "puzzle/CalendarDate.h"

#include "puzzle/Translation.h"

#include <cstdint>

namespace tamri {
namespace {

// Division that rounds down, so that days before 1970 fall in the right year and weekday.
std::int64_t floorDivide(std::int64_t a, std::int64_t b)
{
    return a / b - (a % b != 0 && (a < 0) != (b < 0) ? 1 : 0);
}

std::int64_t floorModulo(std::int64_t a, std::int64_t b)
{
    return a - floorDivide(a, b) * b;
}

// The year counted from March, so that the leap day ends it; a 400-year era repeats exactly.
constexpr std::int64_t kDaysPerEra = 146097;
constexpr std::int64_t kDaysFromEraStartToEpoch = 719468; // 0000-03-01 to 1970-01-01

std::optional<int> decimalValue(std::string_view digits)
{
    int value = 0;
    for (const char c : digits) {
        if (c < '0' || c > '9')
            return std::nullopt;
        value = value * 10 + (c - '0');
    }
    return value;
}

std::string zeroPadded(int value, std::size_t width)
{
    std::string text = std::to_string(value);
    return std::string(width > text.size() ? width - text.size() : 0, '0') + text;
}

} // namespace

int dayNumber(CalendarDate date)
{
    const std::int64_t year = date.year() - (date.month() <= 2 ? 1 : 0);
    const std::int64_t era = floorDivide(year, 400);
    const std::int64_t yearOfEra = year - era * 400;
    const std::int64_t monthFromMarch = (date.month() + 9) % 12;
    const std::int64_t dayOfYear = (153 * monthFromMarch + 2) / 5 + date.day() - 1;
    const std::int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return static_cast<int>(era * kDaysPerEra + dayOfEra - kDaysFromEraStartToEpoch);
}

std::optional<CalendarDate> dateOfDayNumber(int days)
{
    const std::int64_t fromEraStart = std::int64_t{days} + kDaysFromEraStartToEpoch;
    const std::int64_t era = floorDivide(fromEraStart, kDaysPerEra);
    const std::int64_t dayOfEra = fromEraStart - era * kDaysPerEra;
    const std::int64_t yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const std::int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const std::int64_t monthFromMarch = (5 * dayOfYear + 2) / 153;
    const std::int64_t day = dayOfYear - (153 * monthFromMarch + 2) / 5 + 1;
    const std::int64_t month = monthFromMarch < 10 ? monthFromMarch + 3 : monthFromMarch - 9;
    const std::int64_t year = yearOfEra + era * 400 + (month <= 2 ? 1 : 0);
    if (year < 0 || year > 9999)
        return std::nullopt;
    return CalendarDate::of(static_cast<int>(year), static_cast<int>(month), static_cast<int>(day));
}

std::optional<CalendarDate> utcDateAt(Seconds sinceEpoch)
{
    const std::int64_t days = floorDivide(sinceEpoch, 24 * 60 * 60);
    // Far outside the calendar's years, and out of an int's reach.
    if (days < -1'000'000'000 || days > 1'000'000'000)
        return std::nullopt;
    return dateOfDayNumber(static_cast<int>(days));
}

Weekday weekday(CalendarDate date)
{
    // 1970-01-01 was a Thursday.
    return static_cast<Weekday>(floorModulo(std::int64_t{dayNumber(date)} + 3, 7) + 1);
}

std::variant<CalendarDate, DateFault> parseDate(std::string_view text)
{
    if (text.size() != 10 || text[4] != '-' || text[7] != '-')
        return DateFault::NotYearMonthDay;
    const std::optional<int> year = decimalValue(text.substr(0, 4));
    const std::optional<int> month = decimalValue(text.substr(5, 2));
    const std::optional<int> day = decimalValue(text.substr(8, 2));
    if (!year || !month || !day)
        return DateFault::NotYearMonthDay;
    if (daysInMonth(*year, *month) == 0)
        return DateFault::NoSuchMonth;
    if (const std::optional<CalendarDate> date = CalendarDate::of(*year, *month, *day))
        return *date;
    return DateFault::NoSuchDay;
}

std::string formatDate(CalendarDate date)
{
    return zeroPadded(date.year(), 4) + '-' + zeroPadded(date.month(), 2) + '-' + zeroPadded(date.day(), 2);
}

std::string dateFaultText(DateFault fault, std::string_view text)
{
    switch (fault) {
    case DateFault::NotYearMonthDay:
        return withArguments(translated(TAMRI_TRANSLATABLE("CalendarDate", "\"%1\" is not a date written as YYYY-MM-DD.")),
                             {text});
    case DateFault::NoSuchMonth:
        return withArguments(
            translated(TAMRI_TRANSLATABLE("CalendarDate", "\"%1\" is not a date: months run from 01 to 12.")), {text});
    case DateFault::NoSuchDay:
        return withArguments(
            translated(TAMRI_TRANSLATABLE("CalendarDate", "\"%1\" is not a date: its month has no such day.")), {text});
    }
    return {};
}

} // namespace tamri
