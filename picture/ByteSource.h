#pragma once
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <system_error>
#include <vector>

namespace tamri {

// What the picture reader needs from a file: the next bytes, handed out a whole block at a time
// (a header, a palette, a pixel row), and a forward skip. The reader makes a few calls per row,
// never one per byte or pixel. A source never moves backwards.
class ByteSource {
public:
    virtual ~ByteSource() = default;

    // The next `count` bytes as one contiguous block, valid until the next call on this source.
    // std::nullopt when fewer than `count` bytes are left (the end of the file, or a read error);
    // the source is then spent and every later call fails too.
    virtual std::optional<std::span<const std::uint8_t>> take(std::size_t count) = 0;

    // Passes over the next `count` bytes as if they had been taken. False, and the source is
    // spent, when fewer than `count` bytes are left.
    virtual bool skip(std::uint64_t count) = 0;

    // Bytes taken or skipped so far.
    virtual std::uint64_t position() const = 0;
};

// A source over bytes already in memory; it hands out views into them without copying.
class MemoryByteSource final : public ByteSource {
public:
    explicit MemoryByteSource(std::span<const std::uint8_t> bytes) : m_bytes(bytes) {}

    std::optional<std::span<const std::uint8_t>> take(std::size_t count) override;
    bool skip(std::uint64_t count) override;
    std::uint64_t position() const override { return m_position; }

private:
    std::span<const std::uint8_t> m_bytes;
    std::size_t m_position = 0;
    bool m_spent = false;
};

// A source over a file, read forward in blocks through one buffer of its own; nothing else of
// the file is held. A block asked for that is larger than the buffer (never in the reader: its
// largest block is one pixel row) grows the buffer to that block. Skipping reads through, so a
// skip past the end of the file costs at most the rest of the file.
class FileByteSource final : public ByteSource {
public:
    static constexpr std::size_t kDefaultBufferBytes = 64 * 1024;

    // Opens the regular file `path` for reading. std::nullopt, with the reason in `error`, when it
    // cannot be opened (missing, unreadable) or is not a regular file (a directory, a FIFO, a
    // device): those could block the game or never end. Throws nothing but std::bad_alloc.
    static std::optional<FileByteSource> open(const std::filesystem::path& path,
                                              std::error_code& error,
                                              std::size_t bufferBytes = kDefaultBufferBytes);

    std::optional<std::span<const std::uint8_t>> take(std::size_t count) override;
    bool skip(std::uint64_t count) override;
    std::uint64_t position() const override { return m_position; }

    // Up to `count` of the next bytes without taking them (fewer only at the end of the file), so
    // the file can be told by its first bytes and then read from its start. Never spends the
    // source.
    std::span<const std::uint8_t> peek(std::size_t count);

    // The open file's descriptor, for a reader that reads the file itself (it must not be closed
    // by that reader); -1 where there is none.
    int descriptor() const;

    // The size of the file when it was opened (so the caller can tell an empty file before
    // reading).
    std::optional<std::uint64_t> size() const { return m_size; }
    // True when a take or skip failed because reading failed, not because the file ended.
    bool readFailed() const { return m_readFailed; }

private:
    struct FileCloser {
        void operator()(std::FILE* file) const noexcept { std::fclose(file); }
    };

    FileByteSource() = default;
    // Reads until at least `count` bytes are buffered. False when the file ends first.
    bool fill(std::size_t count);
    // One read into the buffer from m_end on; the number of bytes read, 0 at the end or on error.
    std::size_t readMore();

    // Unbuffered stdio: our buffer is the only one, and every read goes straight into it.
    std::unique_ptr<std::FILE, FileCloser> m_file;
    std::vector<std::uint8_t> m_buffer;
    std::size_t m_begin = 0; // first unconsumed byte in m_buffer
    std::size_t m_end = 0;   // one past the last buffered byte
    std::uint64_t m_position = 0;
    std::optional<std::uint64_t> m_size;
    bool m_spent = false;
    bool m_readFailed = false;
};

} // namespace tamri
