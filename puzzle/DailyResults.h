#pragma once
#include "puzzle/CalendarDate.h"
#include "puzzle/Clock.h"
#include "puzzle/Ending.h"

#include <cstdint>
#include <map>

namespace tamri {

// The first solve of a day's puzzle, as the player looks back on it.
struct DailyResult {
    int difficulty = 0;
    std::int64_t moves = 0;
    std::int64_t leastMoves = 0;
    Seconds seconds = 0;
    std::int64_t peeks = 0;
    std::int64_t hints = 0;
    bool helped = false;

    bool operator==(const DailyResult&) const = default;
};

// By the date of the day's puzzle, not the day it was played: a missed day played later fills it.
using DailyResults = std::map<CalendarDate, DailyResult>;

// Keeps a solved game of a day's puzzle when its day has no result yet; anything else changes
// nothing. True when it was kept.
bool keepFirstDailySolve(DailyResults& results, const FinishedGame& game);

// Days in a row with a result. The current run ends today, or yesterday while today's puzzle
// waits; any other day it is 0.
struct DailyRuns {
    int current = 0;
    int longest = 0;

    bool operator==(const DailyRuns&) const = default;
};

DailyRuns dailyRuns(const DailyResults& results, CalendarDate today);

} // namespace tamri
