#pragma once
#include "puzzle/Clock.h"

#include <ctime>

namespace tamri {

class SystemClock final : public Clock {
public:
    Seconds now() const override { return static_cast<Seconds>(std::time(nullptr)); }
};

} // namespace tamri
