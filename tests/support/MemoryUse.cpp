/*
 * Reads memory figures from /proc/self/status, and measures a load by resetting the kernel's peak
 * mark, running it and comparing the new peak with the resident size before.
 */
#include "tests/support/MemoryUse.h"

#include <malloc.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>

namespace tamri::test {
namespace {

// A "Field:   3456 kB" line of /proc/self/status, or -1.
long statusKiB(const char* field)
{
    std::ifstream status("/proc/self/status");
    std::string line;
    const std::size_t n = std::strlen(field);
    // The colon check stops a field name from matching a longer one that begins with it.
    while (std::getline(status, line))
        if (line.compare(0, n, field) == 0 && line.size() > n && line[n] == ':')
            return std::atol(line.c_str() + n + 1);
    return -1;
}

bool resetPeak()
{
    std::ofstream clear("/proc/self/clear_refs");
    clear << "5";
    // Closing flushes the write, so a refusal by the kernel shows in fail().
    clear.close();
    return !clear.fail();
}

} // namespace

std::optional<long> residentKilobytes()
{
    const long kib = statusKiB("VmRSS");
    return kib < 0 ? std::nullopt : std::optional<long>(kib);
}

std::optional<long> peakKiB(const std::function<bool()>& load)
{
    // Hands freed heap back first, so the load cannot reuse it unnoticed.
    malloc_trim(0);
    const long before = statusKiB("VmRSS");
    if (before < 0 || !resetPeak())
        return std::nullopt;
    if (!load())
        return std::nullopt;
    return statusKiB("VmHWM") - before;
}

void measureEachLoadOnItsOwn()
{
    // Setting these also turns off glibc's own adjusting of the thresholds.
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
    mallopt(M_TRIM_THRESHOLD, 128 * 1024);
}

} // namespace tamri::test
