#pragma once
#include "puzzle/CalendarDate.h"
#include "puzzle/Deal.h"
#include "puzzle/GameCode.h"

#include <QString>

#include <cstdint>
#include <optional>

namespace tamri {

// The first game as the command line names it: a code's (on the picture named, else the last one
// played), a day's puzzle, or a seed's on the picture named. It starts afresh, unless the saved
// game is that very deal, which then goes on.
struct NamedDeal {
    std::optional<GameCode> code;
    std::optional<CalendarDate> daily;
    std::optional<std::uint32_t> seed;
};

// A deal waiting for its picture to open; a code's fingerprint is checked against it.
struct PendingDeal {
    DealRequest request;
    std::optional<std::uint64_t> fingerprint;
};

// A deal and the picture it is for, by its full path.
struct DealOn {
    QString path;
    PendingDeal deal;
};

} // namespace tamri
