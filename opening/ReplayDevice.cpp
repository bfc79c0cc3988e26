/*
 * Serves recorded file bytes as a random-access QIODevice, each read taken at the device's current
 * position.
 */
#include "opening/ReplayDevice.h"

#include "picture/RecordedBytes.h"

#include <algorithm>

namespace tamri {

ReplayDevice::ReplayDevice(const RecordedBytes& bytes) : m_bytes(bytes)
{
    // Without QIODevice's own read buffer, pos() is the place readData has to read from.
    open(QIODevice::ReadOnly | QIODevice::Unbuffered);
}

qint64 ReplayDevice::size() const
{
    return static_cast<qint64>(m_bytes.fileSize());
}

qint64 ReplayDevice::readData(char* data, qint64 maxSize)
{
    if (maxSize <= 0 || pos() >= size())
        return 0;
    const auto run = m_bytes.from(static_cast<std::uint64_t>(pos()), static_cast<std::size_t>(maxSize));
    std::copy(run.begin(), run.end(), data);
    return static_cast<qint64>(run.size());
}

} // namespace tamri
