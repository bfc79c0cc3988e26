#pragma once
#include "picture/PicturePlan.h"
#include "picture/RowSource.h"

#include <cstdint>
#include <span>
#include <vector>

namespace tamri {

// A decoded image as its decoder holds it: lines from the top, each read through an index map.
class ImageLines {
public:
    virtual ~ImageLines() = default;
    virtual std::int32_t width() const = 0;
    virtual std::int32_t height() const = 0;
    // Fills target[x] with the colour of column columns[x] of line y (0 is the top line). The
    // columns lie in [0, width()). False when the line cannot be had.
    virtual bool readLine(std::int32_t y, std::span<const std::int32_t> columns,
                          std::span<Colour> target) = 0;
};

// The rows a decoded image hands to the fit: the image taken as reducedWidth x reducedHeight
// (when it is larger, evenly spread lines and columns are picked, as the fit itself drops whole
// ones; when it has that size, every one is taken as it is), then the part `cut` of that, bottom
// row first.
class SampledRows final : public RowSource {
public:
    SampledRows(ImageLines& image, std::int32_t reducedWidth, std::int32_t reducedHeight,
                PictureRect cut);

    // The cut lies inside the reduced picture, and the image is not smaller than it.
    bool valid() const;
    std::int32_t width() const { return m_cut.width; }
    std::int32_t height() const { return m_cut.height; }

    bool readRow(std::int32_t r, std::span<const std::int32_t> columns,
                 std::span<Colour> target) override;

    // The image line or column that reduced line or column i of n comes from, out of m.
    static std::int32_t pick(std::int32_t i, std::int32_t n, std::int32_t m);

private:
    ImageLines& m_image;
    std::int32_t m_reducedWidth;
    std::int32_t m_reducedHeight;
    PictureRect m_cut;
    std::vector<std::int32_t> m_columns;
};

} // namespace tamri
