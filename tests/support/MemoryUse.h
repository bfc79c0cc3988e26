#pragma once
#include <functional>
#include <optional>

// What this process holds in memory, from the kernel's /proc/self/status; nothing where there is
// no /proc.
namespace tamri::test {

// The resident set now, in KiB (VmRSS).
std::optional<long> residentKilobytes();

// KiB that `load` added at its peak over the resident set before it, from the kernel's high-water
// mark; nothing when it cannot be measured or the load failed.
std::optional<long> peakKiB(const std::function<bool()>& load);

// Large blocks from mmap and back to the kernel when freed, so that each load's peak shows instead
// of hiding in memory freed earlier: call once at start.
void measureEachLoadOnItsOwn();

} // namespace tamri::test
