#pragma once
#include "puzzle/Geometry.h"

#include <array>

namespace tamri {

// The sizes the sample pictures come in: the classic 4:3 and 5:4 screens, and today's 16:9 ones.
inline constexpr std::array<Size, 6> kSampleSizes = {
    {{800, 600}, {1024, 768}, {1280, 1024}, {1366, 768}, {1600, 1200}, {1920, 1080}}};

} // namespace tamri
