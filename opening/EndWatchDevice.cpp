#include "opening/EndWatchDevice.h"

#include "picture/RecordedBytes.h"

namespace tamri {

EndWatchDevice::EndWatchDevice(QIODevice& inner, RecordedBytes* record) : m_inner(inner), m_record(record)
{
    m_inner.seek(0);
    // Unbuffered, so every read the decoder makes reaches readData as it made it.
    open(QIODevice::ReadOnly | QIODevice::Unbuffered);
}

bool EndWatchDevice::seek(qint64 pos)
{
    return QIODevice::seek(pos) && m_inner.seek(pos);
}

void EndWatchDevice::resetWatch()
{
    m_readAtEnd = false;
    m_shortRead = false;
}

qint64 EndWatchDevice::readData(char* data, qint64 maxSize)
{
    if (m_inner.pos() != pos() && !m_inner.seek(pos()))
        return -1;
    const qint64 at = pos();
    const qint64 got = m_inner.read(data, maxSize);
    if (got < 0)
        return got;
    if (m_record && got > 0)
        m_record->record(static_cast<std::uint64_t>(at),
                         {reinterpret_cast<const std::uint8_t*>(data), static_cast<std::size_t>(got)});
    if (maxSize > 0 && got == 0)
        m_readAtEnd = true;
    else if (got < maxSize)
        m_shortRead = true;
    return got;
}

} // namespace tamri
