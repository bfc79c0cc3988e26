#pragma once
#include "puzzle/Geometry.h"

#include <map>
#include <utility>

namespace tamri::test {

// For each layout row, the smallest and the largest game area that takes it, on landscape
// screens (a row without an upper height is bounded by the width).
std::map<int, std::pair<Size, Size>> layoutExtremes();

} // namespace tamri::test
