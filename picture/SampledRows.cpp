#include "picture/SampledRows.h"

#include <algorithm>

namespace tamri {

SampledRows::SampledRows(ImageLines& image, std::int32_t reducedWidth, std::int32_t reducedHeight,
                         PictureRect cut)
    : m_image(image), m_reducedWidth(reducedWidth), m_reducedHeight(reducedHeight), m_cut(cut)
{
}

bool SampledRows::valid() const
{
    const PictureRect& c = m_cut;
    return c.x >= 0 && c.y >= 0 && c.width >= 1 && c.height >= 1 &&
           std::int64_t{c.x} + c.width <= m_reducedWidth &&
           std::int64_t{c.y} + c.height <= m_reducedHeight && m_image.width() >= m_reducedWidth &&
           m_image.height() >= m_reducedHeight;
}

std::int32_t SampledRows::pick(std::int32_t i, std::int32_t n, std::int32_t m)
{
    if (n == m || n < 1)
        return i;
    // The middle of the reduced line's span in the image.
    const std::int64_t at = (2 * std::int64_t{i} + 1) * m / (2 * std::int64_t{n});
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(at, 0, m - 1));
}

bool SampledRows::readRow(std::int32_t r, std::span<const std::int32_t> columns,
                          std::span<Colour> target)
{
    if (r < 0 || r >= m_cut.height || target.size() < columns.size())
        return false;
    const std::int32_t imageWidth = m_image.width(), imageHeight = m_image.height();
    m_columns.resize(columns.size());
    for (std::size_t x = 0; x < columns.size(); ++x) {
        const std::int32_t c = columns[x];
        if (c < 0 || c >= m_cut.width)
            return false;
        m_columns[x] = pick(m_cut.x + c, m_reducedWidth, imageWidth);
    }
    // Row 0 is the bottom row of the picture, as in a bitmap file.
    const std::int32_t line = m_cut.y + (m_cut.height - 1 - r);
    return m_image.readLine(pick(line, m_reducedHeight, imageHeight), m_columns, target);
}

} // namespace tamri
