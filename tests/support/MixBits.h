#pragma once
#include <cstdint>

namespace tamri::test {

// A small, fast, deterministic mixer (splitmix-like): test pictures' content from a seed alone,
// the same on every machine.
inline std::uint32_t mixBits(std::uint32_t x)
{
    x ^= x >> 16;
    x *= 0x7feb352du;
    x ^= x >> 15;
    x *= 0x846ca68bu;
    x ^= x >> 16;
    return x;
}

} // namespace tamri::test
