/*
 * Decides whether a picture is near enough to the screen's size, then fits it by dropping or
 * inserting whole rows and columns. acceptFit() gives the verdict, buildFitMaps() marks the lines
 * concerned, and FitPlacement::start() turns the marks into index tables. beginRow() and
 * finishRow() then work through the picture together, sharing the write position m_written, so the
 * rows must come in order, each once. The image stays the caller's memory and must outlive the
 * placement's use of it.
 */
#include "picture/Fit.h"

#include <algorithm>

namespace tamri {
namespace {

// Ten times v over d, rounded; d > 0.
std::int64_t ratio(std::int64_t v, std::int64_t d)
{
    return (d / 2 + 10 * v) / d;
}

// Count of 1s among the first n entries.
std::int32_t keptCount(std::span<const std::int32_t> map, std::int32_t n)
{
    return static_cast<std::int32_t>(std::count(map.begin(), map.begin() + n, 1));
}

// One pass of the builder: marks the centre, then centre -+ A, centre -+ (A + B),
// centre -+ (2A + B), ... left before right, until d entries are marked or the offset reaches the
// centre. Returns the count of 1s among the first n.
std::int32_t markPass(std::int32_t n, std::int32_t d, std::int32_t a, std::int32_t b,
                      std::span<std::int32_t> map)
{
    std::fill(map.begin(), map.end(), 1);
    const std::int32_t centre = n / 2;
    map[static_cast<std::size_t>(centre)] = 0;
    std::int32_t marked = 1;
    std::int32_t offset = a;
    bool left = true;
    bool firstPhase = true;
    // offset < centre keeps every mark inside [1, n - 1]; a >= 1 makes the loop end.
    while (marked < d && offset < centre) {
        map[static_cast<std::size_t>(left ? centre - offset : centre + offset)] = 0;
        ++marked;
        // Left and right share one offset before it grows, by b and a in turn: a = 2 and b = 3
        // give offsets 2, 5, 7, 10. An even d therefore ends on a left mark without its right
        // twin.
        if (!left) {
            offset += firstPhase ? b : a;
            firstPhase = !firstPhase;
        }
        left = !left;
    }
    return keptCount(map, n);
}

void resetMap(std::vector<std::int32_t>& map, std::int32_t entries)
{
    map.assign(static_cast<std::size_t>(entries), 1);
}

} // namespace

FitVerdict acceptFit(const FitSize& size)
{
    const std::int64_t w = size.width, h = size.height;
    const std::int64_t sw = size.screenWidth, sh = size.screenHeight;
    // On a screen 200 wide, a picture of 302 gives (51 + 3020) / 102 = 30 and passes, while 303
    // gives (51 + 3030) / 103 = 29 and is too big. Equal sides skip the tests, so the divisor is
    // never 0.
    if (w > sw && ratio(w, w - sw) < kWidthRatioMin)
        return FitVerdict::TooBig;
    if (h > sh && ratio(h, h - sh) < kHeightRatioMin)
        return FitVerdict::TooBig;
    if (w < sw && ratio(w, sw - w) < kWidthRatioMin)
        return FitVerdict::TooSmall;
    if (h < sh && ratio(h, sh - h) < kHeightRatioMin)
        return FitVerdict::TooSmall;
    return FitVerdict::Accepted;
}

int buildFitMap(std::int32_t n, std::int32_t t, std::span<std::int32_t> map)
{
    std::fill(map.begin(), map.end(), 1);
    if (t < 1 || n <= t || map.size() < static_cast<std::size_t>(n))
        return 0;
    const std::int32_t d = n - t;
    // As n > t >= 1, d is at most n - 1 and a starts at 1 or more. For n = 10 and t = 7, d, a and
    // b are all 3, and the first pass marks 5, 2 and 8.
    std::int32_t a = (n - 1) / d;
    std::int32_t b = (d / 2 + n) / d;
    for (int pass = 1; pass <= 3; ++pass) {
        if (a < 1)
            break;
        if (markPass(n, d, a, b, map) == t)
            return pass;
        // A pass that reaches the edge before making d marks is tried again with smaller steps: b
        // is brought to a, then a loses one. For n = 7 and t = 5, passes 1 and 2 begin at offset
        // 3, not below the centre 3, and mark only the centre; pass 3, with a = 2, also marks 1.
        if (pass == 1)
            b = a;
        else
            --a;
    }
    std::fill(map.begin(), map.end(), 1);
    return 0;
}

bool buildFitMaps(const FitSize& size, FitMaps& maps)
{
    const auto [w, h, sw, sh] = size;
    if (w < 1 || h < 1 || sw < 1 || sh < 1)
        return false;
    resetMap(maps.m_arrRowKeep, std::max(h, sh));
    resetMap(maps.m_arrColKeep, std::max(w, sw));
    resetMap(maps.m_arrRowInsert, std::max(h, sh));
    resetMap(maps.m_arrColInsert, std::max(w, sw));
    bool built = true;
    if (h > sh)
        built = built && buildFitMap(h, sh, maps.m_arrRowKeep) > 0;
    if (w > sw)
        built = built && buildFitMap(w, sw, maps.m_arrColKeep) > 0;
    // For insertion the lengths swap roles: the screen side is the longer one, and the h ones left
    // in its map are the places of the picture rows.
    if (h < sh)
        built = built && buildFitMap(sh, h, maps.m_arrRowInsert) > 0;
    if (w < sw)
        built = built && buildFitMap(sw, w, maps.m_arrColInsert) > 0;
    return built;
}

bool FitPlacement::start(const FitMaps& maps, const FitSize& size, std::span<Colour> image)
{
    m_size = size;
    m_image = image;
    m_written = 0;
    m_insertedBefore = false;
    m_columnSource.clear();
    m_insertedColumns.clear();
    m_rowAction.clear();

    const auto [w, h, sw, sh] = size;
    if (w < 1 || h < 1 || sw < 1 || sh < 1 || maps.m_arrColKeep.size() < std::size_t(w) ||
        maps.m_arrColInsert.size() < std::size_t(sw) || maps.m_arrRowKeep.size() < std::size_t(h) ||
        maps.m_arrRowInsert.size() < std::size_t(sh) ||
        image.size() < std::size_t(sw) * std::size_t(sh))
        return false;

    // The index maps are the per-pixel rule run once over one row and one column:
    // the same decisions, taken once per load instead of once per pixel.
    m_columnSource.reserve(std::size_t(sw));
    // The size of m_columnSource is the next screen column. Seven picture columns on ten, with
    // zeros at 2, 5 and 8, give the sources 0 1 2 2 3 4 4 5 6 6. Each picture column allows one
    // insertion before it, so two zeros side by side leave the row short and the final check
    // fails.
    for (std::int32_t c = 0; c < w; ++c) {
        if (w < sw) {
            if (m_columnSource.size() >= std::size_t(sw))
                return false;
            if (maps.m_arrColInsert[m_columnSource.size()] == 0) {
                m_insertedColumns.push_back(static_cast<std::int32_t>(m_columnSource.size()));
                m_columnSource.push_back(c);
                if (m_columnSource.size() >= std::size_t(sw))
                    return false;
            }
            m_columnSource.push_back(c);
        } else if (maps.m_arrColKeep[std::size_t(c)] != 0) {
            m_columnSource.push_back(c);
        }
    }
    std::int32_t screenRows = 0;
    m_rowAction.reserve(std::size_t(h));
    for (std::int32_t r = 0; r < h; ++r) {
        RowAction action = RowAction::Keep;
        if (h < sh) {
            if (screenRows < sh && maps.m_arrRowInsert[std::size_t(screenRows)] == 0) {
                action = RowAction::InsertBefore;
                ++screenRows;
            }
        } else if (maps.m_arrRowKeep[std::size_t(r)] == 0) {
            action = RowAction::Drop;
        }
        if (action != RowAction::Drop)
            ++screenRows;
        m_rowAction.push_back(action);
    }
    return m_columnSource.size() == std::size_t(sw) && screenRows == sh;
}

std::span<Colour> FitPlacement::beginRow(std::int32_t r)
{
    const std::size_t sw = std::size_t(m_size.screenWidth);
    const RowAction action = m_rowAction[std::size_t(r)];
    m_insertedBefore = action == RowAction::InsertBefore;
    // m_written stays put, so the next kept row takes this place. finishRow() must not follow a
    // dropped row: it would step past a screen row that was not filled.
    if (action == RowAction::Drop)
        return {};
    // An inserted row is never the first: finishRow() averages it once the row below is placed.
    if (m_insertedBefore)
        m_written += sw;
    return m_image.subspan(m_written, sw);
}

void FitPlacement::finishRow()
{
    const std::size_t sw = std::size_t(m_size.screenWidth);
    const std::size_t y = m_written / sw;
    const auto rowAt = [&](std::size_t i) { return m_image.subspan(i * sw, sw); };
    // Columns come first, so that the row average reads finished neighbours. When screen row 2 is
    // inserted, y is 3 here and rows 1 and 3 are averaged into row 2.
    interpolateColumns(rowAt(y), m_insertedColumns);
    m_written += sw;
    // An inserted row is never the first, so y >= 2 here.
    if (m_insertedBefore && y >= 2)
        interpolateRow(rowAt(y - 1), rowAt(y - 2), rowAt(y));
}

void interpolateColumns(std::span<Colour> row, std::span<const std::int32_t> insertedColumns)
{
    for (const std::int32_t x : insertedColumns) {
        const std::size_t i = std::size_t(x);
        // An inserted column at either edge lacks a neighbour and keeps the picture pixel already
        // placed there.
        if (x > 0 && i + 1 < row.size())
            row[i] = averageColour(row[i - 1], row[i + 1]);
    }
}

void interpolateRow(std::span<Colour> row, std::span<const Colour> before,
                    std::span<const Colour> after)
{
    const std::size_t n = std::min({row.size(), before.size(), after.size()});
    for (std::size_t x = 0; x < n; ++x)
        row[x] = averageColour(before[x], after[x]);
}

} // namespace tamri
