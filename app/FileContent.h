#pragma once
#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include <optional>

namespace tamri {

// A file's bytes, read only from a regular file: a FIFO or a device named in its place would
// block the game or never end, so it is refused without being waited on.
struct FileContent {
    std::optional<QByteArray> bytes;
    bool missing = false; // there is no file by that name
    QString error;        // why there are no bytes
};

// The whole file when it has at most `maxBytes`.
FileContent readRegularFile(const QString& path, qint64 maxBytes);

// The SHA-256 of a regular file's bytes in lowercase hex, read in blocks; std::nullopt when the
// file cannot be read to its end or is not a regular file.
std::optional<QString> hashFileContent(const QString& path);

// The same hash of bytes already read.
QString hashBytes(const QByteArray& bytes);

} // namespace tamri
