#pragma once
#include <QIODevice>

namespace tamri {

class RecordedBytes;

// A picture file's recorded bytes read again through Qt's decoders: reads give back what was
// recorded at their place, and the device is as large as the file was.
class ReplayDevice final : public QIODevice {
public:
    // `bytes` must outlive the device.
    explicit ReplayDevice(const RecordedBytes& bytes);

    bool isSequential() const override { return false; }
    qint64 size() const override;

protected:
    qint64 readData(char* data, qint64 maxSize) override;
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    const RecordedBytes& m_bytes;
};

} // namespace tamri
