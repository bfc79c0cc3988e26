#pragma once
#include "picture/ByteSource.h"

#include <QByteArray>
#include <QFuture>
#include <QString>
#include <QtGlobal>

#include <optional>
#include <stop_token>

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

// A regular file opened now to be hashed later, perhaps on another thread: the bytes hashed are
// those of the file that had the name at the opening, even if it is renamed or removed meanwhile.
// Opening reads nothing and never waits.
std::optional<FileByteSource> openForHashing(const QString& path);

// The same hash of a file opened for it. `stop` is looked at before each block, so that a hash
// of a very large file no longer wanted ends at once (with std::nullopt).
std::optional<QString> hashFileContent(FileByteSource& file, std::stop_token stop);

// A damaged file (or whatever stands in its place: a folder, a FIFO) renamed to PATH.broken, or
// PATH.broken.2 and on, keeping those moved aside before; the name it now has, or empty when it
// could not be moved.
QString moveAsideBroken(const QString& path);

// A hash handed over as a future, once it is done: empty when it was stopped or has none.
QString finishedHash(QFuture<QString> hash);

// A file's content hash, worked out on a worker thread from the file as it was when hashing
// started, so that a file renamed or removed meanwhile still counts as the one that was played.
// `stop` ends the work at its next block once no one wants the hash, so that a very large file
// cannot hold up the program's end.
struct ContentHash {
    QFuture<QString> value; // empty when the file cannot be read
    std::stop_source stop;
};
// Hashing of the regular file at `path`, started now; opening it never waits.
ContentHash startHashing(const QString& path);
// A hash already known.
ContentHash knownHash(const QString& hash);

// The same hash of bytes already read.
QString hashBytes(const QByteArray& bytes);

} // namespace tamri
