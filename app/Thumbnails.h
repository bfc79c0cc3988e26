#pragma once
#include <QByteArray>
#include <QImage>
#include <QString>

namespace tamri {

// A picture file larger than this gets no thumbnail: reading it would take too long for a glance.
inline constexpr qint64 kLargestThumbnailFile = 32LL * 1024 * 1024;

// The picture in `bytes` at most `side` pixels on a side, keeping its shape; a null image when
// nothing can read it.
QImage thumbnailOf(QByteArray bytes, int side);
// The same for the file at `path`, as it is now; a null image when it is gone or unreadable.
QImage thumbnailOfFile(const QString& path, int side);

} // namespace tamri
