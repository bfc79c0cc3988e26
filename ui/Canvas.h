#pragma once
#include "picture/Colour.h"
#include "puzzle/Painting.h"

#include <QImage>
#include <QSize>

#include <cstdint>
#include <vector>

namespace tamri {

// The view's client area as a retained image: every drawing of the game lands on it at once, and
// paint events only copy it to the screen. It has the screen's own resolution: `scale()` device
// pixels across and down to one pixel of the game, so text is drawn sharp and each picture pixel
// becomes a block, never smoothed. While the player peeks, a copy with the whole picture stands in
// for it, and the board underneath stays untouched.
class Canvas {
public:
    // Made once, by the first layout: `size` pixels of the game at `devicePixelRatio`, white.
    void create(QSize size, qreal devicePixelRatio);
    bool isNull() const { return m_image.isNull(); }

    // To draw on, in the game's pixels.
    QImage& image() { return m_image; }
    const QImage& image() const { return m_image; }
    // What goes to the screen: the peek's copy while the player peeks.
    const QImage& shown() const { return m_peek.isNull() ? m_image : m_peek; }

    // The picture the board is cut from, converted once per picture to the canvas's pixels.
    void setPicture(const std::vector<Colour>& pixels, int width, int height);
    // Where the core paints: the canvas cut to `area`, the picture area of the layout.
    PaintTarget paintTarget(QSize area);

    // The whole picture over a copy of the canvas, shown until endPeek.
    void startPeek(QSize area);
    void endPeek() { m_peek = QImage(); }
    bool peeking() const { return !m_peek.isNull(); }

private:
    static PaintTarget targetOn(QImage& image, QSize area, int scale, const PictureView& picture);

    QImage m_image;
    QImage m_peek;
    int m_scale = 1;
    std::vector<std::uint32_t> m_picture;
    int m_pictureWidth = 0;
    int m_pictureHeight = 0;
};

} // namespace tamri
