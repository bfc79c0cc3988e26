#include "ui/Canvas.h"

#include "ui/DrawingTypes.h"

#include <algorithm>
#include <cmath>

namespace tamri {

void Canvas::create(QSize size, qreal devicePixelRatio)
{
    m_scale = std::max(1, static_cast<int>(std::ceil(devicePixelRatio)));
    m_image = QImage(size * m_scale, QImage::Format_RGB32);
    m_image.setDevicePixelRatio(m_scale);
    m_image.fill(Qt::white);
}

void Canvas::setPicture(const std::vector<Colour>& pixels, int width, int height)
{
    m_picture.resize(pixels.size());
    std::transform(pixels.begin(), pixels.end(), m_picture.begin(), toScreenPixel);
    m_pictureWidth = width;
    m_pictureHeight = height;
}

PaintTarget Canvas::targetOn(QImage& image, QSize area, int scale, const PictureView& picture)
{
    PaintTarget target;
    if (image.isNull())
        return target;
    // Pixels go no further than the picture area, nor beyond the canvas.
    target.surface.pixels = reinterpret_cast<std::uint32_t*>(image.bits());
    target.surface.width = std::min(image.width() / scale, area.width());
    target.surface.height = std::min(image.height() / scale, area.height());
    target.surface.stride = static_cast<int>(image.bytesPerLine() / 4);
    target.surface.scale = scale;
    target.picture = picture;
    return target;
}

PaintTarget Canvas::paintTarget(QSize area)
{
    PictureView picture;
    if (static_cast<std::size_t>(m_pictureWidth) * static_cast<std::size_t>(m_pictureHeight) <= m_picture.size())
        picture = PictureView{m_picture.data(), m_pictureWidth, m_pictureHeight};
    return targetOn(m_image, area, m_scale, picture);
}

void Canvas::startPeek(QSize area)
{
    // The whole picture as the preview showed it, over a copy: the board itself stays untouched.
    m_peek = m_image.copy();
    const PaintTarget board = paintTarget(area);
    paintPreview(targetOn(m_peek, area, m_scale, board.picture));
}

} // namespace tamri
