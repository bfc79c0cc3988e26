#pragma once
#include <QIODevice>

namespace tamri {

class RecordedBytes;

// Passes a random-access device's bytes to a decoder unbuffered, and notes when the decoder asks
// for bytes the file does not have. Some of Qt's decoders (JPEG, GIF, BMP) return a half-filled
// picture, without an error, from a file that ends too soon; this is how such a file is told.
class EndWatchDevice final : public QIODevice {
public:
    // `inner` must be open for reading and not sequential; it must outlive this device, and so
    // must `record`, which keeps every byte read when there is one.
    explicit EndWatchDevice(QIODevice& inner, RecordedBytes* record = nullptr);

    bool isSequential() const override { return false; }
    qint64 size() const override { return m_inner.size(); }
    bool seek(qint64 pos) override;

    // Forgets what the reads so far have seen (the format and size checks read ahead too).
    void resetWatch();
    // A read asked for bytes at the end of the file and got none.
    bool readAtEnd() const { return m_readAtEnd; }
    // A read got fewer bytes than it asked for, because the file ended.
    bool shortRead() const { return m_shortRead; }

protected:
    qint64 readData(char* data, qint64 maxSize) override;
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    QIODevice& m_inner;
    RecordedBytes* m_record;
    bool m_readAtEnd = false;
    bool m_shortRead = false;
};

} // namespace tamri
