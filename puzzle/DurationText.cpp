#include "puzzle/DurationText.h"

namespace tamri {
namespace {

std::string twoDigits(Seconds value)
{
    return (value < 10 ? "0" : "") + std::to_string(value);
}

} // namespace

std::string durationText(Seconds seconds)
{
    if (seconds < 0)
        seconds = 0;
    const Seconds hours = seconds / 3600;
    const Seconds minutes = seconds / 60 % 60;
    const std::string tail = ":" + twoDigits(seconds % 60);
    if (hours == 0)
        return std::to_string(minutes) + tail;
    return std::to_string(hours) + ":" + twoDigits(minutes) + tail;
}

} // namespace tamri
