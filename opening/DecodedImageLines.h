#pragma once
#include "picture/SampledRows.h"
#include "puzzle/Colour.h"

#include <QImage>

namespace tamri {

// Alpha is laid over this one colour (the white behind the game's messages).
inline constexpr Colour kAlphaBackground = rgb(255, 255, 255);

// The lines of a picture Qt has decoded, as colour values for the fit. 32-bit lines are read as
// they are; lines of every other format are converted one at a time, so no second copy of the
// picture is made. Transparent and translucent pixels are laid over kAlphaBackground; an opaque
// pixel keeps its colour exactly.
class DecodedImageLines final : public ImageLines {
public:
    explicit DecodedImageLines(const QImage& image);

    std::int32_t width() const override { return m_image.width(); }
    std::int32_t height() const override { return m_image.height(); }
    bool readLine(std::int32_t y, std::span<const std::int32_t> columns,
                  std::span<Colour> target) override;

private:
    const QImage& m_image;
    QImage::Format m_lineFormat; // what each line is read as: RGB32, ARGB32 or premultiplied
    QImage m_converted;          // the last line converted, for other formats
};

} // namespace tamri
