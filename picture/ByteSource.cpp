#include "picture/ByteSource.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace tamri {

std::optional<std::span<const std::uint8_t>> MemoryByteSource::take(std::size_t count)
{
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
    m_position += static_cast<std::size_t>(count);
    return true;
}

std::optional<FileByteSource> FileByteSource::open(const std::filesystem::path& path,
                                                   std::error_code& error, std::size_t bufferBytes)
{
    error.clear();
    std::error_code statusError;
    const auto status = std::filesystem::status(path, statusError);
    if (std::filesystem::is_directory(status)) {
        error = std::make_error_code(std::errc::is_a_directory);
        return std::nullopt;
    }
    errno = 0;
#ifdef _WIN32
    std::FILE* file = _wfopen(path.c_str(), L"rb");
#else
    std::FILE* file = std::fopen(path.c_str(), "rb");
#endif
    if (file == nullptr) {
        error = errno != 0 ? std::error_code(errno, std::generic_category())
                           : std::make_error_code(std::errc::io_error);
        return std::nullopt;
    }
    FileByteSource source;
    source.m_file.reset(file);
    std::setvbuf(file, nullptr, _IONBF, 0);
    source.m_buffer.resize(std::max<std::size_t>(bufferBytes, 1));
    if (std::filesystem::is_regular_file(status)) {
        std::error_code sizeError;
        const auto bytes = std::filesystem::file_size(path, sizeError);
        if (!sizeError)
            source.m_size = bytes;
    }
    return source;
}

std::size_t FileByteSource::readMore()
{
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
        if (m_begin == m_end)
            m_begin = m_end = 0;
    }
    return true;
}

} // namespace tamri
