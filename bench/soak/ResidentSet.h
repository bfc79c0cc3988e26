#pragma once
#include <optional>

namespace tamri::soak {

// This process's resident set in kB (VmRSS of /proc/self/status); none where there is no /proc.
std::optional<long> residentKilobytes();

} // namespace tamri::soak
