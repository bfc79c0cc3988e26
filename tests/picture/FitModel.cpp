/*
 * Rebuilds the screen image from picture pixels fed in file order, appending strictly in sequence,
 * so a pixel's screen position depends on everything appended before it. A side that grows
 * consults its insert map, otherwise its keep map. Interpolation runs once the whole image is
 * placed, because an inserted row also reads the row below it.
 */
#include "tests/picture/FitModel.h"

#include <algorithm>
#include <vector>

namespace tamri::test {

FitModel::FitModel(const FitMaps& maps, const FitSize& size, std::span<Colour> image)
    : m_maps(maps)
    , m_size(size)
    , m_image(image)
{
}

void FitModel::append(Colour colour)
{
    if (m_written < m_image.size())
        m_image[m_written] = colour;
    ++m_written;
}

void FitModel::place(std::int32_t r, std::int32_t c, Colour colour)
{
    const auto [w, h, sw, sh] = m_size;
    // An index outside the map reads as 1, so nothing is inserted or dropped there.
    const auto entry = [](const std::vector<std::int32_t>& map, std::int64_t i) {
        return i >= 0 && std::size_t(i) < map.size() ? map[std::size_t(i)] : 1;
    };
    if (c == 0) {
        m_columnsInserted = 0;
        // The insert map is indexed by screen row, so earlier insertions are added to r: for 12 ->
        // 15 with marks 3, 7, 11, picture row 6 looks up 6 + 1 = 7.
        if (h < sh && entry(m_maps.m_arrRowInsert, std::int64_t{r} + m_rowsInserted) == 0) {
            for (std::int32_t x = 0; x < sw; ++x)
                append(kPlaceholder);
            m_placeholders += sw;
            ++m_rowsInserted;
        }
    }
    if (h >= sh && entry(m_maps.m_arrRowKeep, r) == 0)
        return;
    if (w < sw) {
        if (entry(m_maps.m_arrColInsert, std::int64_t{c} + m_columnsInserted) == 0) {
            append(kPlaceholder);
            ++m_placeholders;
            ++m_columnsInserted;
        }
        append(colour);
    } else if (entry(m_maps.m_arrColKeep, c) != 0) {
        append(colour);
    }
}

void interpolate(const FitMaps& maps, std::int32_t screenWidth, std::int32_t screenHeight, std::span<Colour> image)
{
    if (screenWidth < 1 || screenHeight < 1 || image.size() < std::size_t(screenWidth) * std::size_t(screenHeight))
        return;
    const std::size_t sw = std::size_t(screenWidth), sh = std::size_t(screenHeight);
    const auto rowAt = [&](std::size_t y) { return image.subspan(y * sw, sw); };

    std::vector<std::int32_t> inserted;
    for (std::size_t x = 0; x < std::min(sw, maps.m_arrColInsert.size()); ++x)
        if (maps.m_arrColInsert[x] == 0)
            inserted.push_back(static_cast<std::int32_t>(x));
    if (!inserted.empty())
        for (std::size_t y = 0; y < sh; ++y)
            interpolateColumns(rowAt(y), inserted);

    // The bounds keep both neighbour rows inside the image.
    for (std::size_t y = 1; y + 1 < sh && y < maps.m_arrRowInsert.size(); ++y)
        if (maps.m_arrRowInsert[y] == 0)
            interpolateRow(rowAt(y), rowAt(y - 1), rowAt(y + 1));
}

} // namespace tamri::test
