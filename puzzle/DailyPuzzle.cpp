#include "puzzle/DailyPuzzle.h"

#include "puzzle/Difficulty.h"
#include "puzzle/Translation.h"

namespace tamri {
namespace {

// SplitMix64's output step: every bit of the day reaches every bit of the seed, so neighbouring
// days deal unrelated boards. Written out rather than left to std::hash, whose values differ
// between libraries and need not be stable; changing it changes every day's puzzle.
std::uint32_t seedOfDay(int days)
{
    std::uint64_t z = static_cast<std::uint64_t>(std::int64_t{days}) + 0x9E3779B97F4A7C15u;
    z = (z ^ z >> 30) * 0xBF58476D1CE4E5B9u;
    z = (z ^ z >> 27) * 0x94D049BB133111EBu;
    z ^= z >> 31;
    return static_cast<std::uint32_t>(z >> 32);
}

} // namespace

int dailyDifficulty(Weekday day)
{
    switch (day) {
    case Weekday::Monday:
    case Weekday::Tuesday: return kEasy;
    case Weekday::Wednesday:
    case Weekday::Thursday: return kMedium;
    case Weekday::Friday:
    case Weekday::Saturday: return kHard;
    case Weekday::Sunday: return kXtra;
    }
    return kEasy;
}

std::optional<DailyPuzzle> dailyPuzzle(CalendarDate date)
{
    if (date < kFirstDailyPuzzle)
        return std::nullopt;
    const int days = dayNumber(date);
    const int sample = (days - dayNumber(kFirstDailyPuzzle)) % static_cast<int>(kSamplePictureNames.size());
    return DailyPuzzle{date, sample, dailyDifficulty(weekday(date)), seedOfDay(days)};
}

std::string noDailyPuzzleText()
{
    return withArguments(translated(TAMRI_TRANSLATABLE("DailyPuzzle", "The first daily puzzle is on %1.")),
                         {formatDate(kFirstDailyPuzzle)});
}

} // namespace tamri
