#include "ui/Canvas.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace tamri {
namespace {

// Ratios come as doubles (1.25, 1.5, 2); sixtieths hold every usual one exactly.
constexpr int kRatioDenominator = 60;

} // namespace

void Canvas::create(QSize area, int factor, qreal devicePixelRatio)
{
    m_factor = std::max(1, factor);
    const int num = std::max(1, static_cast<int>(std::lround(m_factor * devicePixelRatio * kRatioDenominator)));
    const int common = std::gcd(num, kRatioDenominator);
    m_scaleNum = num / common;
    m_scaleDen = kRatioDenominator / common;
    const QSize device(static_cast<int>(static_cast<long long>(area.width()) * m_scaleNum / m_scaleDen),
                       static_cast<int>(static_cast<long long>(area.height()) * m_scaleNum / m_scaleDen));
    m_image = QImage(device, QImage::Format_RGB32);
    m_image.setDevicePixelRatio(devicePixelRatio);
    m_image.fill(Qt::white);
    m_peek = QImage();
}

void Canvas::setPicture(const std::vector<Colour>& pixels, int width, int height)
{
    m_picture.resize(pixels.size());
    std::transform(pixels.begin(), pixels.end(), m_picture.begin(), toScreenPixel);
    m_pictureWidth = width;
    m_pictureHeight = height;
}

PaintTarget Canvas::targetOn(QImage& image, QSize area, const PictureView& picture) const
{
    PaintTarget target;
    if (image.isNull())
        return target;
    PixelSurface& surface = target.surface;
    surface.pixels = reinterpret_cast<std::uint32_t*>(image.bits());
    surface.stride = static_cast<int>(image.bytesPerLine() / 4);
    surface.scaleNum = m_scaleNum;
    surface.scaleDen = m_scaleDen;
    // Pixels go no further than the picture area, nor beyond the canvas.
    surface.width = area.width();
    surface.height = area.height();
    while (surface.width > 0 && surface.device(surface.width) > image.width())
        --surface.width;
    while (surface.height > 0 && surface.device(surface.height) > image.height())
        --surface.height;
    target.picture = picture;
    return target;
}

PaintTarget Canvas::paintTarget(QSize area)
{
    PictureView picture;
    if (static_cast<std::size_t>(m_pictureWidth) * static_cast<std::size_t>(m_pictureHeight) <= m_picture.size())
        picture = PictureView{m_picture.data(), m_pictureWidth, m_pictureHeight};
    return targetOn(m_image, area, picture);
}

void Canvas::startPeek(QSize area)
{
    // The whole picture as the preview showed it, over a copy: the board itself stays untouched.
    m_peek = m_image.copy();
    const PaintTarget board = paintTarget(area);
    paintPreview(targetOn(m_peek, area, board.picture));
}

} // namespace tamri
