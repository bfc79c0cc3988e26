#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace tamri::test {

// Writes small bitmap files for tests, so that no binary fixture lives in git.
std::vector<std::uint8_t> placeholderBmp();

} // namespace tamri::test
