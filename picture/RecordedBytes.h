#pragma once
#include "picture/ByteSource.h"

#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <vector>

namespace tamri {

// The bytes of a picture file that its readers read, at their places in the file, and the file's
// size. Kept with the picture so that it can be read again, for another game area, from memory:
// the file may have changed or gone since. Only what was read is kept, so a picture at the start
// of a huge file costs the picture's bytes, not the file's.
class RecordedBytes {
public:
    explicit RecordedBytes(std::uint64_t fileSize = 0) : m_fileSize(fileSize) {}

    void record(std::uint64_t offset, std::span<const std::uint8_t> bytes);

    // The bytes [offset, offset + count) when every one of them was recorded.
    std::optional<std::span<const std::uint8_t>> at(std::uint64_t offset, std::size_t count) const;
    // Up to `count` bytes from `offset`: the recorded run that holds it, cut at its end.
    std::span<const std::uint8_t> from(std::uint64_t offset, std::size_t count) const;

    std::uint64_t fileSize() const { return m_fileSize; }
    // How many bytes are kept.
    std::uint64_t kept() const;

private:
    std::uint64_t m_fileSize;
    std::map<std::uint64_t, std::vector<std::uint8_t>> m_runs; // disjoint, never adjacent
};

// Hands on what another source gives and records it. Skipped bytes are not kept: a reader that
// skips them never looks at them.
class RecordingByteSource final : public ByteSource {
public:
    RecordingByteSource(ByteSource& inner, RecordedBytes& record) : m_inner(inner), m_record(record) {}

    std::optional<std::span<const std::uint8_t>> take(std::size_t count) override;
    bool skip(std::uint64_t count) override { return m_inner.skip(count); }
    std::uint64_t position() const override { return m_inner.position(); }

private:
    ByteSource& m_inner;
    RecordedBytes& m_record;
};

// Reads recorded bytes again, from the start of the file, as the recording source handed them
// out. A take of bytes that were never recorded, or a skip past the file's end, fails as the end
// of a file does.
class ReplayByteSource final : public ByteSource {
public:
    explicit ReplayByteSource(const RecordedBytes& bytes) : m_bytes(bytes) {}

    std::optional<std::span<const std::uint8_t>> take(std::size_t count) override;
    bool skip(std::uint64_t count) override;
    std::uint64_t position() const override { return m_position; }

private:
    const RecordedBytes& m_bytes;
    std::uint64_t m_position = 0;
    bool m_spent = false;
};

} // namespace tamri
