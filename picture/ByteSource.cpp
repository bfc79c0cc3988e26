/*
 * Hands out a picture's bytes front to back, either as views into memory or through one file
 * buffer. In the file source the unread bytes lie between m_begin and m_end. take and peek top
 * that window up when it is too short, skip runs it empty before reading on, and readMore does the
 * actual reading. Once m_spent is set, no further byte is taken, skipped or read.
 */
#include "picture/ByteSource.h"

#ifndef _WIN32
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace tamri {

std::optional<std::span<const std::uint8_t>> MemoryByteSource::take(std::size_t count)
{
    // The count is compared with what is left, not added to the position, so a huge count cannot
    // wrap around. With 10 bytes and position 8, a take of 3 fails because 3 > 2, and the position
    // stays at 8.
    if (m_spent || count > m_bytes.size() - m_position) {
        m_spent = true;
        return std::nullopt;
    }
    auto block = m_bytes.subspan(m_position, count);
    m_position += count;
    return block;
}

bool MemoryByteSource::skip(std::uint64_t count)
{
    if (m_spent || count > m_bytes.size() - m_position) {
        m_spent = true;
        return false;
    }
    // The check above bounds the count by the bytes left, so the narrowing loses nothing.
    m_position += static_cast<std::size_t>(count);
    return true;
}

std::optional<FileByteSource> FileByteSource::open(const std::filesystem::path& path,
                                                   std::error_code& error, std::size_t bufferBytes)
{
    error.clear();
    const auto failed = [&error](std::error_code code) -> std::optional<FileByteSource> {
        error = code;
        return std::nullopt;
    };
#ifdef _WIN32
    std::error_code statusError;
    const auto status = std::filesystem::status(path, statusError);
    if (!std::filesystem::is_regular_file(status))
        return failed(std::make_error_code(std::filesystem::is_directory(status) ? std::errc::is_a_directory
                                                                                 : std::errc::invalid_argument));
    std::FILE* file = _wfopen(path.c_str(), L"rb");
    if (file == nullptr)
        return failed(std::make_error_code(std::errc::io_error));
    const std::optional<std::uint64_t> size = std::filesystem::file_size(path, statusError);
#else
    // Opened without blocking and checked on the open descriptor, so that a FIFO (which would wait
    // for a writer) or a device swapped in after a check never reaches the reader.
    const int descriptor = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0)
        return failed(std::error_code(errno, std::generic_category()));
    // Zeroed so that a failed fstat leaves a mode that is no directory, and the error becomes
    // invalid_argument.
    struct stat info {};
    if (::fstat(descriptor, &info) != 0 || !S_ISREG(info.st_mode)) {
        const bool directory = S_ISDIR(info.st_mode);
        ::close(descriptor);
        return failed(std::make_error_code(directory ? std::errc::is_a_directory : std::errc::invalid_argument));
    }
    ::fcntl(descriptor, F_SETFL, ::fcntl(descriptor, F_GETFL) & ~O_NONBLOCK);
    std::FILE* file = ::fdopen(descriptor, "rb");
    if (file == nullptr) {
        // errno is saved first because close may overwrite it. The descriptor still has to be
        // closed here, since fdopen takes it over only on success.
        const std::error_code reason(errno, std::generic_category());
        ::close(descriptor);
        return failed(reason);
    }
    const std::optional<std::uint64_t> size = static_cast<std::uint64_t>(info.st_size);
#endif
    FileByteSource source;
    source.m_file.reset(file);
    std::setvbuf(file, nullptr, _IONBF, 0);
    // At least one byte, because skip never grows the buffer and would take a read into no room
    // for the end of the file.
    source.m_buffer.resize(std::max<std::size_t>(bufferBytes, 1));
    source.m_size = size;
    return source;
}

std::size_t FileByteSource::readMore()
{
    // Callers must leave room behind m_end: a full buffer also reads 0 bytes, which they treat as
    // the end.
    const std::size_t got =
        std::fread(m_buffer.data() + m_end, 1, m_buffer.size() - m_end, m_file.get());
    if (got == 0 && std::ferror(m_file.get()) != 0)
        m_readFailed = true;
    m_end += got;
    return got;
}

bool FileByteSource::fill(std::size_t count)
{
    if (m_spent)
        return false;
    if (m_end - m_begin >= count)
        return true;
    // Keep the unread tail, move it to the front and read behind it.
    const std::size_t have = m_end - m_begin;
    if (m_begin > 0) {
        // With 4 unread bytes at 60 to 63 of a 64-byte buffer, a take of 10 moves them to 0 to 3
        // and has room for 60 more.
        std::memmove(m_buffer.data(), m_buffer.data() + m_begin, have);
        m_begin = 0;
        m_end = have;
    }
    if (m_buffer.size() < count)
        m_buffer.resize(count);
    while (m_end < count) {
        if (readMore() == 0) {
            m_spent = true;
            return false;
        }
    }
    return true;
}

std::span<const std::uint8_t> FileByteSource::peek(std::size_t count)
{
    if (!m_spent && m_end - m_begin < count) {
        const std::size_t have = m_end - m_begin;
        std::memmove(m_buffer.data(), m_buffer.data() + m_begin, have);
        m_begin = 0;
        m_end = have;
        if (m_buffer.size() < count)
            m_buffer.resize(count);
        // Running short here leaves m_spent alone, so the bytes found can still be taken.
        while (m_end < count && readMore() > 0) {
        }
    }
    return {m_buffer.data() + m_begin, std::min(count, m_end - m_begin)};
}

int FileByteSource::descriptor() const
{
#ifdef _WIN32
    return -1;
#else
    // The descriptor's own offset can be ahead of position(), since buffered bytes have already
    // been read from it.
    return m_file ? ::fileno(m_file.get()) : -1;
#endif
}

std::optional<std::span<const std::uint8_t>> FileByteSource::take(std::size_t count)
{
    if (!fill(count)) {
        m_spent = true;
        return std::nullopt;
    }
    std::span<const std::uint8_t> block(m_buffer.data() + m_begin, count);
    m_begin += count;
    m_position += count;
    return block;
}

bool FileByteSource::skip(std::uint64_t count)
{
    if (m_spent)
        return false;
    const std::size_t have = m_end - m_begin;
    if (count <= have) {
        m_begin += static_cast<std::size_t>(count);
        m_position += count;
        return true;
    }
    // Read through the rest: a skip past the end fails at the end of the file, whatever the
    // count, and costs no more than the bytes that are really there.
    count -= have;
    m_position += have;
    m_begin = m_end = 0;
    // Skipping 100 with 10 buffered and a 64-byte buffer reads 64, then 64 again, of which 26 are
    // used and 38 stay for the next take.
    while (count > 0) {
        const std::size_t got = readMore();
        if (got == 0) {
            m_spent = true;
            return false;
        }
        const std::size_t used = static_cast<std::size_t>(std::min<std::uint64_t>(got, count));
        count -= used;
        m_position += used;
        m_begin = used;
        // Rewinding a used-up buffer gives the next readMore its full room.
        if (m_begin == m_end)
            m_begin = m_end = 0;
    }
    return true;
}

} // namespace tamri
