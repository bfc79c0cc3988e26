#pragma once
#include <functional>
#include <optional>

// The peak resident memory that one load adds, from the kernel's high-water mark. Large blocks
// should come from mmap and go back when freed (see main), so that each load's peak shows instead
// of hiding in memory freed earlier.
namespace tamri::bench {

// KiB that `load` added at its peak over the resident set before it, or nothing when it cannot be
// measured (no /proc, or the load failed).
std::optional<long> peakKiB(const std::function<bool()>& load);

// Large blocks from mmap and back to the kernel when freed: call once at start.
void measureEachLoadOnItsOwn();

} // namespace tamri::bench
