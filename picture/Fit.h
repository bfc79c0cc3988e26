#pragma once
#include "puzzle/Colour.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

// The fit of a picture to the screen in its four stages: the acceptance test, the map builder,
// the placement of the pixels as they are read, and the interpolation of inserted rows and
// columns. No resampling: whole rows and columns are dropped or inserted, spread from the middle
// outward. Each stage depends only on its inputs; nothing here knows about files or the platform.
namespace tamri {

// A picture of width x height fitted to a screen area of screenWidth x screenHeight.
struct FitSize {
    std::int32_t width = 0;
    std::int32_t height = 0;
    std::int32_t screenWidth = 0;
    std::int32_t screenHeight = 0;
};

// ---- Stage 1: the acceptance test ----

enum class FitVerdict { Accepted, TooBig, TooSmall };

// ratio(v, d) = (d / 2 + 10 v) / d: ten times the picture side over the change, rounded.
// Widths need a ratio of at least 30, heights 27; the first failing test decides, in the order
// too wide, too high, too narrow, too low. Any int32 values are safe (64-bit arithmetic): a
// screen side of 0 or less makes the answer TooBig.
FitVerdict acceptFit(const FitSize& size);

inline constexpr std::int32_t kWidthRatioMin = 30;
inline constexpr std::int32_t kHeightRatioMin = 27;

// ---- Stage 2: the maps ----

// One entry per row or column of the longer of the two lengths; 1 keeps (or places the next
// picture row or column), 0 drops (or inserts). Sized from the picture and the screen, never
// fixed: a picture side up to 4800 can be accepted, and every row and column of it needs its
// entry.
struct FitMaps {
    std::vector<std::int32_t> m_arrRowKeep; // H > SH: picture row -> keep
    std::vector<std::int32_t> m_arrColKeep; // W > SW: picture column -> keep
    std::vector<std::int32_t>
        m_arrRowInsert; // H < SH: screen row -> picture row (1) or inserted (0)
    std::vector<std::int32_t> m_arrColInsert; // W < SW: screen column -> picture column or inserted
};

// Marks d = n - t entries of `map` with 0 from the centre outward, in up to three passes, after
// setting every entry of `map` to 1. Returns the number of passes used (1 to 3), or 0 when the
// count of 1s among the first n entries could not be brought to t (which never happens for the
// maps of an accepted picture) or when the arguments are unusable (n <= t, t < 1, map shorter
// than n). Marks only entries in [1, n - 1].
int buildFitMap(std::int32_t n, std::int32_t t, std::span<std::int32_t> map);

// Sizes the four maps (row maps max(H, SH) entries, column maps max(W, SW)), sets them to 1 and
// builds those the sizes need. False if a map could not be built (never for accepted sizes).
bool buildFitMaps(const FitSize& size, FitMaps& maps);

// ---- Stage 3: the placement ----

// Places the pixels of a picture, a row at a time in file order, into a screen image of SW x SH
// values, dropping rows and columns or inserting them as the maps say. The maps are turned once
// into index maps (which picture column fills each screen column; what happens to each picture
// row), so that a row is filled without a test per pixel; each inserted column and row is
// interpolated as soon as its neighbours are placed, while they are still in the cache.
class FitPlacement {
public:
    // Prepares the placement into `image`, which must hold at least SW x SH values. False when
    // the maps do not tile exactly SW x SH (never for maps that buildFitMaps built).
    bool start(const FitMaps& maps, const FitSize& size, std::span<Colour> image);

    // Call for every picture row r in file order. Returns the screen row that row r fills, or an
    // empty span when row r is dropped. Fill it with target[x] = pixel columnSources()[x] of row
    // r, then call finishRow().
    std::span<Colour> beginRow(std::int32_t r);
    // Interpolates this row's inserted columns and the inserted row in front of it, whose
    // neighbours are now both placed. The image is then that of the rule as stated: every pixel
    // placed, inserted columns averaged from left and right, then inserted rows from above and
    // below.
    void finishRow();

    // For every screen column, the picture column that fills it. At an inserted column it names
    // the next picture column; finishRow() then overwrites that column with the average.
    std::span<const std::int32_t> columnSources() const { return m_columnSource; }
    // The screen columns that are inserted, in increasing order.
    std::span<const std::int32_t> insertedColumns() const { return m_insertedColumns; }

private:
    enum class RowAction : std::uint8_t { Keep, Drop, InsertBefore };

    FitSize m_size;
    std::span<Colour> m_image;
    std::vector<std::int32_t> m_columnSource;
    std::vector<std::int32_t> m_insertedColumns;
    std::vector<RowAction> m_rowAction;
    std::size_t m_written = 0;
    bool m_insertedBefore = false; // the last beginRow() left room for an inserted row
};

// ---- Stage 4: the interpolation ----

// Each of red, green and blue is floor((a + b) / 2); bits 24-31 of the result are 0.
constexpr Colour averageColour(Colour a, Colour b)
{
    // Per-byte floor average without unpacking: the shared bits plus half the differing ones.
    return ((a & b) + ((a ^ b) >> 1 & 0x7f7f7f7fu)) & 0x00ffffffu;
}

// Replaces the inserted columns of one screen row by the average of their left and right
// neighbours.
void interpolateColumns(std::span<Colour> row, std::span<const std::int32_t> insertedColumns);
// Replaces an inserted screen row by the average of the rows above and below it.
void interpolateRow(std::span<Colour> row, std::span<const Colour> before,
                    std::span<const Colour> after);


} // namespace tamri
