/*
 * Makes test pictures and the bytes of picture files, and compares decoded colours. A picture from
 * sourcePicture can go through the bitmap writer, Qt's encoders or ImageMagick; the JPEG helpers
 * then alter finished bytes, and pngHeader builds the beginning of a PNG by hand, so a header can
 * claim a size without pixels to match.
 */
#include "tests/support/PictureFiles.h"

#include <QBuffer>
#include <QFile>
#include <QImageWriter>
#include <QProcess>
#include <QStandardPaths>

#include <cmath>
#include <cstdlib>

namespace tamri::test {

QImage sourcePicture(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < width; ++x) {
            const double u = double(x) / width, v = double(y) / height;
            // Red grows to the right and green downwards, while blue swings between 28 and 228, so
            // all three stay within a byte.
            int red = int(255 * u), green = int(255 * v), blue = int(128 + 100 * std::sin(6 * u + 4 * v));
            // A dark disc and a light bar give edges, so misplaced rows or columns show.
            if ((u - 0.3) * (u - 0.3) + (v - 0.6) * (v - 0.6) < 0.02)
                red = green = blue = 30;
            if (v > 0.15 && v < 0.2)
                red = green = blue = 235;
            line[x] = qRgb(red, green, blue);
        }
    }
    return image;
}

BmpImage bmpImageOf(const QImage& image)
{
    // The loop reads each line as 32-bit QRgb values, so the image must have that format first.
    const QImage opaque = image.convertToFormat(QImage::Format_RGB32);
    BmpImage out{opaque.width(), opaque.height(), {}};
    out.pixels.reserve(std::size_t(opaque.width()) * std::size_t(opaque.height()));
    for (int r = 0; r < opaque.height(); ++r) {
        // Row 0 of the result is the bottom line of the image, the order BmpImage expects.
        const auto* line = reinterpret_cast<const QRgb*>(opaque.constScanLine(opaque.height() - 1 - r));
        for (int c = 0; c < opaque.width(); ++c)
            out.pixels.push_back(rgb(qRed(line[c]), qGreen(line[c]), qBlue(line[c])));
    }
    return out;
}

QByteArray bmp24Of(const QImage& image)
{
    return bytesOf(writeBmp(bmpImageOf(image)));
}

QByteArray encoded(const QImage& image, const char* format, int quality, bool progressive)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    writer.setQuality(quality);
    writer.setProgressiveScanWrite(progressive);
    if (QByteArrayView(format) == "tiff")
        writer.setCompression(1); // LZW: lossless, and small
    // A failed encoding gives an empty array, which callers can tell from a file.
    if (!writer.write(image))
        return {};
    return bytes;
}

QByteArray withExifOrientation(const QByteArray& jpeg, int orientation)
{
    // APP1 "Exif": a big-endian TIFF header and one directory entry, 0x0112 Orientation.
    const unsigned char app1[] = {0xFF, 0xE1, 0, 34, 'E', 'x', 'i', 'f', 0, 0, 'M', 'M', 0, 42, 0, 0, 0, 8,
                                  0, 1, 0x01, 0x12, 0, 3, 0, 0, 0, 1, 0, (unsigned char)orientation, 0, 0,
                                  0, 0, 0, 0};
    // The segment goes right after the two-byte start marker. Its length field, 34, counts itself
    // but not the FF E1 before it, hence 36 bytes in all.
    return jpeg.left(2) + QByteArray(reinterpret_cast<const char*>(app1), sizeof app1) + jpeg.mid(2);
}

// Finds the first baseline (C0) or progressive (C2) frame header and overwrites its size, leaving
// the picture data as they were. After the marker come two length bytes and the precision, so
// height starts at offset 5 and width at 7, high byte first: 300 is written as 1, 44. Without such
// a header the bytes come back unchanged.
QByteArray withJpegSize(QByteArray jpeg, quint16 width, quint16 height)
{
    for (qsizetype at = 2; at + 9 < jpeg.size(); ++at) {
        const auto marker = static_cast<unsigned char>(jpeg[at + 1]);
        if (static_cast<unsigned char>(jpeg[at]) == 0xFF && (marker == 0xC0 || marker == 0xC2)) {
            jpeg[at + 5] = char(height >> 8);
            jpeg[at + 6] = char(height & 0xFF);
            jpeg[at + 7] = char(width >> 8);
            jpeg[at + 8] = char(width & 0xFF);
            return jpeg;
        }
    }
    return jpeg;
}

namespace {

// The CRC that PNG uses, worked bit by bit from the low end, with the start value and the result
// both inverted.
quint32 crc32(const QByteArray& bytes)
{
    quint32 crc = 0xFFFFFFFFu;
    for (const char b : bytes) {
        crc ^= static_cast<unsigned char>(b);
        for (int k = 0; k < 8; ++k)
            crc = crc & 1 ? (crc >> 1) ^ 0xEDB88320u : crc >> 1;
    }
    return crc ^ 0xFFFFFFFFu;
}

void putBig32(QByteArray& out, quint32 v)
{
    for (int shift = 24; shift >= 0; shift -= 8)
        out.append(char(v >> shift & 0xFF));
}

} // namespace

QByteArray pngHeader(quint32 width, quint32 height, int bitDepth, int colourType)
{
    QByteArray chunk("IHDR");
    putBig32(chunk, width);
    putBig32(chunk, height);
    chunk.append(char(bitDepth)).append(char(colourType)).append(char(0)).append(char(0)).append(char(0));
    // The explicit length takes the signature as exactly 8 bytes.
    QByteArray out("\x89PNG\r\n\x1a\n", 8);
    // The length counts only the 13 data bytes, whereas the CRC below covers the type "IHDR" as
    // well.
    putBig32(out, 13);
    out.append(chunk);
    putBig32(out, crc32(chunk));
    // The start of the first data chunk: decoders read the header up to it.
    putBig32(out, 64);
    out.append("IDAT").append(QByteArray(64, '\0'));
    return out;
}

QByteArray bytesOf(const std::vector<std::uint8_t>& bytes)
{
    return QByteArray(reinterpret_cast<const char*>(bytes.data()), qsizetype(bytes.size()));
}

void writeBytes(const QString& path, const QByteArray& bytes)
{
    // A short write aborts the whole run too, so no test goes on with a missing or partial file.
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        std::abort();
}

// Mean absolute difference per channel, on the 0 to 255 scale: one pixel off by 3, 0 and 6 gives 9
// / 3 = 3. Empty lists or unequal sizes give 1e9, which fails any sensible limit.
double meanError(const std::vector<Colour>& a, const std::vector<Colour>& b)
{
    if (a.size() != b.size() || a.empty())
        return 1e9;
    double sum = 0;
    for (std::size_t i = 0; i < a.size(); ++i)
        sum += std::abs(redOf(a[i]) - redOf(b[i])) + std::abs(greenOf(a[i]) - greenOf(b[i])) +
               std::abs(blueOf(a[i]) - blueOf(b[i]));
    return sum / (3.0 * double(a.size()));
}

bool imageMagick(const QStringList& arguments)
{
    const QString convert = QStandardPaths::findExecutable(QStringLiteral("convert"));
    if (convert.isEmpty())
        return false;
    QProcess process;
    process.start(convert, arguments);
    // False covers a missing program, a run beyond 60 seconds, a crash and a non-zero exit code
    // alike.
    return process.waitForFinished(60000) && process.exitStatus() == QProcess::NormalExit &&
           process.exitCode() == 0;
}

} // namespace tamri::test
