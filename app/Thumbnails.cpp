/*
 * Decodes a picture from memory or from a file into an image that fits a square of the given side.
 */
#include "app/Thumbnails.h"

#include "platform/FileContent.h"

#include <QBuffer>
#include <QImageReader>

namespace tamri {

QImage thumbnailOf(QByteArray bytes, int side)
{
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    reader.setAutoTransform(true);
    // This is the size before any rotation, which a square box fits either way. At side 100,
    // 1000x1 scales to 100x0, raised to 100x1.
    const QSize full = reader.size();
    // Formats that can decode at a reduced size (JPEG) then never hold the whole picture.
    if (full.isValid())
        reader.setScaledSize(full.scaled(side, side, Qt::KeepAspectRatio).expandedTo(QSize(1, 1)));
    const QImage image = reader.read();
    // A null image is 0x0 and returns here; a picture whose size was not known beforehand may
    // still need the scaling below.
    if (image.width() <= side && image.height() <= side)
        return image;
    return image.scaled(side, side, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

QImage thumbnailOfFile(const QString& path, int side)
{
    const FileContent content = readRegularFile(path, kLargestThumbnailFile);
    return content.bytes ? thumbnailOf(*content.bytes, side) : QImage();
}

} // namespace tamri
