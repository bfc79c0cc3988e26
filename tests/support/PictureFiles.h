#pragma once
#include "puzzle/Colour.h"
#include "tests/support/BmpWriter.h"

#include <QByteArray>
#include <QImage>
#include <QString>

#include <vector>

// Pictures in every format, written at test time from one source picture with Qt's writers.
namespace tamri::test {

// A picture with smooth gradients and a few sharp edges, as a photograph has (JPEG keeps it well).
QImage sourcePicture(int width, int height);

// The picture's pixels as a bitmap writer's image: 24-bit colours, bottom row first.
BmpImage bmpImageOf(const QImage& image);
QByteArray bmp24Of(const QImage& image);

// The picture written by Qt in `format` ("png", "jpeg", "tiff", "webp", "bmp").
QByteArray encoded(const QImage& image, const char* format, int quality = -1, bool progressive = false);

// A JPEG with an EXIF block that gives its orientation (1 to 8).
QByteArray withExifOrientation(const QByteArray& jpeg, int orientation);
// A JPEG whose frame header declares another size.
QByteArray withJpegSize(QByteArray jpeg, quint16 width, quint16 height);
// The start of a PNG file that declares width x height at the given bit depth and colour type,
// up to the first bytes of its data.
QByteArray pngHeader(quint32 width, quint32 height, int bitDepth, int colourType);

QByteArray bytesOf(const std::vector<std::uint8_t>& bytes);
void writeBytes(const QString& path, const QByteArray& bytes);

// The mean difference of red, green and blue over two images of the same size.
double meanError(const std::vector<Colour>& a, const std::vector<Colour>& b);

// ImageMagick's convert at test time, for kinds of file Qt cannot write (CMYK JPEG, RLE and
// 16-bit bitmaps). False when it is not installed or fails.
bool imageMagick(const QStringList& arguments);

} // namespace tamri::test
