#pragma once
#include <cstdint>

namespace tamri {

// What the last read made of a picture. The numbers are the ones the game has always given them.
enum class LoadStatus : std::int32_t {
    Accepted = 0,   // or no read yet
    TooSmall = 1,   // the fit refuses it as too small
    TooBig = 2,     // the fit refuses it as too big
    OutOfRange = 3, // a bitmap's width or height outside 50..4800 x 40..4000
};

// Every status but Accepted refuses the picture: no preview, no game.
constexpr bool isRefused(LoadStatus status)
{
    return status != LoadStatus::Accepted;
}

} // namespace tamri
