#pragma once
#include "puzzle/CalendarDate.h"

#include <cstdint>
#include <optional>

namespace tamri {

// How a game's board was dealt: what a game code passes on, so that the same picture deals the
// same board again. The seed is the generator's state as the scramble began to draw; the
// fingerprint is the fitted picture's (picture/Fingerprint.h).
struct Deal {
    std::uint32_t seed = 0;
    std::uint64_t fingerprint = 0;
    std::optional<CalendarDate> daily; // the day whose puzzle it is
    bool otherPicture = false;         // dealt from a code made for another picture
    // The player named it (a code, a day, a seed): whatever comes between deals the same board
    // again. Any other game draws afresh when its preview is painted again, as the game always has.
    bool named = false;

    friend bool operator==(const Deal&, const Deal&) = default;
};

// A deal the player named (a code, a day's puzzle, a seed on the command line) for the picture
// about to open: it starts afresh rather than resume a saved game of that picture.
struct DealRequest {
    std::optional<int> difficulty; // none: the difficulty the button shows
    std::uint32_t seed = 0;
    std::optional<CalendarDate> daily;
    bool otherPicture = false;

    friend bool operator==(const DealRequest&, const DealRequest&) = default;
};

} // namespace tamri
