#pragma once
#include "puzzle/CalendarDate.h"
#include "puzzle/Clock.h"

#include <ctime>

namespace tamri {

class SystemClock final : public Clock {
public:
    Seconds now() const override { return static_cast<Seconds>(std::time(nullptr)); }
};

// The system clock's date in Greenwich, as the daily puzzle counts days.
inline CalendarDate utcToday()
{
    return utcDateAt(SystemClock().now()).value_or(CalendarDate{});
}

} // namespace tamri
