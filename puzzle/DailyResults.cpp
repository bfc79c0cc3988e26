#include "puzzle/DailyResults.h"

#include <algorithm>

namespace tamri {
namespace {

std::int64_t notBelowZero(std::int64_t count)
{
    return std::max<std::int64_t>(count, 0);
}

bool hasResult(const DailyResults& results, int day)
{
    const std::optional<CalendarDate> date = dateOfDayNumber(day);
    return date && results.contains(*date);
}

// The days in a row with a result that end at `last`.
int runEndingAt(const DailyResults& results, int last)
{
    int length = 0;
    while (hasResult(results, last - length))
        ++length;
    return length;
}

} // namespace

bool keepFirstDailySolve(DailyResults& results, const FinishedGame& game)
{
    if (!game.solved || !game.deal.daily)
        return false;
    const DailyResult result{game.difficulty,
                             notBelowZero(game.moves),
                             notBelowZero(game.leastMoves),
                             notBelowZero(game.seconds),
                             notBelowZero(game.peeks),
                             notBelowZero(game.hints),
                             game.helped()};
    return results.try_emplace(*game.deal.daily, result).second;
}

DailyRuns dailyRuns(const DailyResults& results, CalendarDate today)
{
    DailyRuns runs;
    int length = 0;
    int previous = 0;
    for (const auto& [date, result] : results) {
        const int day = dayNumber(date);
        length = length > 0 && day == previous + 1 ? length + 1 : 1;
        previous = day;
        runs.longest = std::max(runs.longest, length);
    }
    const int todayNumber = dayNumber(today);
    runs.current = hasResult(results, todayNumber) ? runEndingAt(results, todayNumber)
                                                    : runEndingAt(results, todayNumber - 1);
    return runs;
}

} // namespace tamri
