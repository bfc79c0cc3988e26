#pragma once
#include "puzzle/Colour.h"
#include "puzzle/Painting.h"

#include <QImage>
#include <QPainter>
#include <QSize>

#include <cstdint>
#include <vector>

namespace tamri {

// The game area as a retained image: every drawing of the game lands on it at once, and paint
// events only copy it to the screen. It has one pixel per device pixel of the screen: a game
// pixel covers `factor` window pixels across and down, each of them as many device pixels as the
// screen's ratio says, so text is drawn sharp and each picture pixel becomes a block, never
// smoothed. While the player peeks, a copy with the whole picture stands in for it, and the board
// underneath stays untouched.
class Canvas {
public:
    // Made anew, white, for each layout: `area` pixels of the game, `factor` window pixels to one
    // of them, on a screen of `devicePixelRatio`.
    void create(QSize area, int factor, qreal devicePixelRatio);
    bool isNull() const { return m_image.isNull(); }
    int factor() const { return m_factor; }

    // To draw on: in window pixels; a CanvasPainter draws in the game's.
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
    PaintTarget targetOn(QImage& image, QSize area, const PictureView& picture) const;

    QImage m_image;
    QImage m_peek;
    int m_factor = 1;
    // Device pixels to one game pixel, as a fraction.
    int m_scaleNum = 1;
    int m_scaleDen = 1;
    std::vector<std::uint32_t> m_picture;
    int m_pictureWidth = 0;
    int m_pictureHeight = 0;
};

// A painter on the canvas that draws in the game's pixels.
class CanvasPainter final : public QPainter {
public:
    explicit CanvasPainter(Canvas& canvas) : QPainter(&canvas.image()) { scale(canvas.factor(), canvas.factor()); }
};

} // namespace tamri
