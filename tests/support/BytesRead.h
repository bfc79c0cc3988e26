#pragma once
#include <cstdint>
#include <fstream>
#include <functional>
#include <optional>
#include <string>

// Work measured as bytes read rather than as time, which a loaded machine stretches: the
// kernel's rchar in /proc, every byte read() handed over, from the page cache or the disk alike
// (a sparse file's holes too). Nothing where there is no /proc.
namespace tamri::test {

enum class Reader {
    ThisThread, // the calling thread alone: what kept it busy
    ThisProcess // every thread, workers included
};

inline std::optional<std::uint64_t> bytesReadSoFar(Reader reader)
{
    std::ifstream io(reader == Reader::ThisThread ? "/proc/thread-self/io" : "/proc/self/io");
    std::string field;
    std::uint64_t value = 0;
    while (io >> field >> value)
        if (field == "rchar:")
            return value;
    return std::nullopt;
}

// What `reader` read while `work` ran.
inline std::optional<std::uint64_t> bytesReadDuring(const std::function<void()>& work,
                                                    Reader reader = Reader::ThisThread)
{
    const std::optional<std::uint64_t> before = bytesReadSoFar(reader);
    work();
    const std::optional<std::uint64_t> after = bytesReadSoFar(reader);
    if (!before || !after)
        return std::nullopt;
    return *after - *before;
}

constexpr std::uint64_t kMiB = 1024 * 1024;

} // namespace tamri::test
