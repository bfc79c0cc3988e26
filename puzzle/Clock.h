#pragma once
#include <cstdint>

namespace tamri {

// Whole seconds since 1970.
using Seconds = std::int64_t;

// Where the engine reads the time, so that tests can set the minutes of a run.
class Clock {
public:
    virtual ~Clock() = default;
    virtual Seconds now() const = 0;
};

} // namespace tamri
