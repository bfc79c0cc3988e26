#include "opening/DecodedImageLines.h"

namespace tamri {
namespace {

// Straight alpha over the background, rounded: a = 255 gives the colour itself.
inline int over(int channel, int alpha, int background)
{
    return (channel * alpha + background * (255 - alpha) + 127) / 255;
}

// Premultiplied alpha: the colour already carries its alpha.
inline int overPremultiplied(int channel, int alpha, int background)
{
    return channel + (background * (255 - alpha) + 127) / 255;
}

QImage::Format lineFormatOf(const QImage& image)
{
    switch (image.format()) {
    case QImage::Format_RGB32:
    case QImage::Format_ARGB32:
    case QImage::Format_ARGB32_Premultiplied:
        return image.format();
    default:
        return image.hasAlphaChannel() ? QImage::Format_ARGB32 : QImage::Format_RGB32;
    }
}

} // namespace

DecodedImageLines::DecodedImageLines(const QImage& image)
    : m_image(image), m_lineFormat(lineFormatOf(image))
{
}

bool DecodedImageLines::readLine(std::int32_t y, std::span<const std::int32_t> columns,
                                 std::span<Colour> target)
{
    if (y < 0 || y >= m_image.height() || target.size() < columns.size())
        return false;
    const QRgb* line = nullptr;
    if (m_image.format() == m_lineFormat) {
        line = reinterpret_cast<const QRgb*>(m_image.constScanLine(y));
    } else {
        // One line as an image of its own (sharing the bytes), converted alone.
        QImage one(m_image.constScanLine(y), m_image.width(), 1, m_image.bytesPerLine(),
                   m_image.format());
        if (m_image.format() == QImage::Format_Indexed8 || m_image.format() == QImage::Format_Mono ||
            m_image.format() == QImage::Format_MonoLSB)
            one.setColorTable(m_image.colorTable());
        m_converted = one.convertToFormat(m_lineFormat);
        if (m_converted.isNull())
            return false;
        line = reinterpret_cast<const QRgb*>(m_converted.constScanLine(0));
    }
    const std::int32_t width = m_image.width();
    const int bgRed = redOf(kAlphaBackground), bgGreen = greenOf(kAlphaBackground),
              bgBlue = blueOf(kAlphaBackground);
    for (std::size_t x = 0; x < columns.size(); ++x) {
        const std::int32_t c = columns[x];
        if (c < 0 || c >= width)
            return false;
        const QRgb p = line[c];
        const int alpha = qAlpha(p);
        if (m_lineFormat == QImage::Format_RGB32 || alpha == 255)
            target[x] = rgb(qRed(p), qGreen(p), qBlue(p));
        else if (m_lineFormat == QImage::Format_ARGB32)
            target[x] = rgb(over(qRed(p), alpha, bgRed), over(qGreen(p), alpha, bgGreen),
                            over(qBlue(p), alpha, bgBlue));
        else
            target[x] = rgb(overPremultiplied(qRed(p), alpha, bgRed),
                            overPremultiplied(qGreen(p), alpha, bgGreen),
                            overPremultiplied(qBlue(p), alpha, bgBlue));
    }
    return true;
}

} // namespace tamri
