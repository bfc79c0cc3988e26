/*
 * Keeps the parts of a file that were read, as runs of bytes sorted by offset, and plays them back
 * later. RecordingByteSource files each block it hands on through record(), and ReplayByteSource
 * fetches blocks again through at(). The spans given out point into the runs, so a later record()
 * may invalidate them.
 */
#include "picture/RecordedBytes.h"

#include <algorithm>
#include <iterator>

namespace tamri {

void RecordedBytes::record(std::uint64_t offset, std::span<const std::uint8_t> bytes)
{
    if (bytes.empty())
        return;
    std::uint64_t begin = offset;
    std::uint64_t end = offset + bytes.size();
    // Readers read forward: most bytes continue the run before them, and grow it in place.
    auto next = m_runs.upper_bound(begin);
    // A next run starting exactly at end must be joined too, so this short way needs it to start
    // later. With a run of 0 to 99, 40 bytes at offset 80 overwrite 20 and append 20.
    if (next != m_runs.begin() && (next == m_runs.end() || next->first > end)) {
        auto& [runOffset, run] = *std::prev(next);
        const std::uint64_t runEnd = runOffset + run.size();
        if (runEnd >= begin) {
            const std::size_t overlap = static_cast<std::size_t>(std::min(runEnd, end) - begin);
            std::copy_n(bytes.begin(), overlap, run.begin() + static_cast<std::ptrdiff_t>(begin - runOffset));
            run.insert(run.end(), bytes.begin() + static_cast<std::ptrdiff_t>(overlap), bytes.end());
            return;
        }
    }
    // Every run that touches [begin, end) is merged into one.
    auto first = m_runs.upper_bound(begin);
    if (first != m_runs.begin()) {
        auto before = std::prev(first);
        if (before->first + before->second.size() >= begin)
            first = before;
    }
    auto last = first;
    while (last != m_runs.end() && last->first <= end)
        ++last;
    // Recording 10 bytes at 10 between runs 0 to 9 and 20 to 29 widens the range to 0 to 29.
    if (first != last) {
        begin = std::min(begin, first->first);
        const auto back = std::prev(last);
        end = std::max(end, back->first + back->second.size());
    }
    std::vector<std::uint8_t> merged(static_cast<std::size_t>(end - begin));
    for (auto it = first; it != last; ++it)
        std::copy(it->second.begin(), it->second.end(), merged.begin() + static_cast<std::ptrdiff_t>(it->first - begin));
    // The new bytes are copied last, so they replace older ones at the same offsets.
    std::copy(bytes.begin(), bytes.end(), merged.begin() + static_cast<std::ptrdiff_t>(offset - begin));
    m_runs.erase(first, last);
    m_runs.emplace(begin, std::move(merged));
}

std::span<const std::uint8_t> RecordedBytes::from(std::uint64_t offset, std::size_t count) const
{
    auto run = m_runs.upper_bound(offset);
    if (run == m_runs.begin())
        return {};
    --run;
    const std::uint64_t inside = offset - run->first;
    if (inside >= run->second.size())
        return {};
    const std::size_t available = static_cast<std::size_t>(run->second.size() - inside);
    return {run->second.data() + inside, std::min(count, available)};
}

std::optional<std::span<const std::uint8_t>> RecordedBytes::at(std::uint64_t offset, std::size_t count) const
{
    const std::span<const std::uint8_t> bytes = from(offset, count);
    // One run is enough to look in, because touching runs are always merged. A count of 0 succeeds
    // at any offset.
    if (bytes.size() != count)
        return std::nullopt;
    return bytes;
}

std::uint64_t RecordedBytes::kept() const
{
    std::uint64_t total = 0;
    for (const auto& [offset, run] : m_runs)
        total += run.size();
    return total;
}

std::optional<std::span<const std::uint8_t>> RecordingByteSource::take(std::size_t count)
{
    // Read before the take, so that the block is filed under the offset where it begins.
    const std::uint64_t offset = m_inner.position();
    const auto block = m_inner.take(count);
    if (block)
        m_record.record(offset, *block);
    return block;
}

std::optional<std::span<const std::uint8_t>> ReplayByteSource::take(std::size_t count)
{
    const auto block = m_spent ? std::nullopt : m_bytes.at(m_position, count);
    if (!block) {
        // A failure is final: every later take or skip fails too, and the position stays where it
        // was.
        m_spent = true;
        return std::nullopt;
    }
    m_position += count;
    return block;
}

bool ReplayByteSource::skip(std::uint64_t count)
{
    // Compared with the bytes left rather than by adding, so a huge count cannot wrap round. In a
    // file of 100 bytes at position 60, a skip of 40 succeeds and 41 fails.
    if (m_spent || count > m_bytes.fileSize() - std::min(m_position, m_bytes.fileSize())) {
        m_spent = true;
        return false;
    }
    m_position += count;
    return true;
}

} // namespace tamri
