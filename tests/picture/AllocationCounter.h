#pragma once
#include <cstddef>

// Counts what operator new hands out in this test program, so a test can bound the memory a
// read allocates. Single-threaded use only (the tests are).
namespace tamri::test::allocation {

void reset();                 // starts a measurement: the peak is the current level from now
std::size_t peakSinceReset(); // most bytes live at once since reset(), above the level then
std::size_t allocationsSinceReset(); // blocks handed out since reset()

} // namespace tamri::test::allocation
