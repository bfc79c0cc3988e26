/*
 * Scans the process status line by line; std::stol skips the padding and stops before the unit, so
 * only digits count.
 */
#include "bench/soak/ResidentSet.h"

#include <fstream>
#include <string>

namespace tamri::soak {

std::optional<long> residentKilobytes()
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.starts_with("VmRSS:"))
            return std::stol(line.substr(6)); // "VmRSS:   3456 kB"
    return std::nullopt;
}

} // namespace tamri::soak
