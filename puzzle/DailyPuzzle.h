#pragma once
#include "puzzle/CalendarDate.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tamri {

// The bundled samples as their files begin ("balloons-1024x768.bmp"), in the order the daily
// puzzle counts them. Players on any screen share a day's puzzle, each with the size that fits.
inline constexpr std::array<std::string_view, 4> kSamplePictureNames{"balloons", "lighthouse", "mosaic", "garden"};

inline constexpr CalendarDate kFirstDailyPuzzle = *CalendarDate::of(2026, 12, 1);

// Everyone's puzzle of a day, from the date alone, so that no server is needed to agree on it. The
// caller takes the date in Greenwich (utcDateAt), so that all players have the same puzzle at once.
struct DailyPuzzle {
    CalendarDate date;
    int sample = 0; // index into kSamplePictureNames
    int difficulty = 0;
    std::uint32_t seed = 0;

    friend bool operator==(const DailyPuzzle&, const DailyPuzzle&) = default;
};

// The week starts gently and ends hardest, when players have time: Monday and Tuesday EASY,
// Wednesday and Thursday MED., Friday and Saturday HARD, Sunday XTRA.
int dailyDifficulty(Weekday day);

// The samples take turns from the first day on; as 4 and 7 share no factor, every sample meets
// every weekday's difficulty in four weeks. The seed is a fixed integer hash of the day, the same
// on every machine. None before the first daily puzzle.
std::optional<DailyPuzzle> dailyPuzzle(CalendarDate date);

// Why a date before the first has no puzzle, as one line in the language of the core's texts.
std::string noDailyPuzzleText();

} // namespace tamri
