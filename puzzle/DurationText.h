#pragma once
#include "puzzle/Clock.h"

#include <string>

namespace tamri {

// A time as the player reads it everywhere: "m:ss" under an hour ("2:05"), "h:mm:ss" from an hour
// on ("1:15:00"). A negative time, from a clock set back, reads as "0:00".
std::string durationText(Seconds seconds);

} // namespace tamri
