#include "picture/Fingerprint.h"

#include "puzzle/Colour.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <vector>

namespace tamri {
namespace {

constexpr int kFingerprintColumns = 8;
constexpr int kFingerprintRows = 9; // 8 comparisons down each column: 64 bits

// Thousandths of a grey level, so that the weights stay whole numbers.
constexpr std::uint64_t greyThousandths(std::uint32_t pixel)
{
    return 299u * static_cast<std::uint64_t>(redOf(pixel)) + 587u * static_cast<std::uint64_t>(greenOf(pixel)) +
           114u * static_cast<std::uint64_t>(blueOf(pixel));
}

// A JPEG re-save moves the average of a cell of one colour by a few hundredths of a level, so two
// cells of one flat area would flip their bit at random if a bare difference counted; a quarter
// of a level is still far below what the eye tells apart.
constexpr std::uint64_t kMarginThousandths = 250;

// The cells one pixel falls in along a side, with the part of it in each. Measured in 1/cells of
// a pixel, every pixel is `cells` units long and every cell `pixels` units, so every part is a
// whole number and the parts of one cell add up to `pixels`.
struct CellPart {
    std::size_t cell;
    std::uint64_t part;
};

struct SideParts {
    std::vector<CellPart> parts; // pixel p's are parts[first[p]] up to parts[first[p + 1]]
    std::vector<std::size_t> first;
};

SideParts partsAlong(int pixels, int cells)
{
    SideParts side;
    side.first.reserve(static_cast<std::size_t>(pixels) + 1);
    const std::int64_t n = pixels, g = cells;
    for (std::int64_t p = 0; p < n; ++p) {
        side.first.push_back(side.parts.size());
        const std::int64_t from = p * g, to = from + g;
        for (std::int64_t c = from / n; c < g && c * n < to; ++c) {
            const std::int64_t part = std::min(to, (c + 1) * n) - std::max(from, c * n);
            side.parts.push_back({static_cast<std::size_t>(c), static_cast<std::uint64_t>(part)});
        }
    }
    side.first.push_back(side.parts.size());
    return side;
}

} // namespace

std::uint64_t pictureFingerprint(const std::uint32_t* pixels, int width, int height)
{
    if (pixels == nullptr || width <= 0 || height <= 0)
        return 0;
    const SideParts across = partsAlong(width, kFingerprintColumns);
    const SideParts down = partsAlong(height, kFingerprintRows);

    // Each cell's sum is its grey times width x height, the whole area being weighed in units of
    // 1/(8 x 9) pixel: below 2^18 x width x height, which no picture in memory can overflow.
    std::array<std::uint64_t, kFingerprintColumns * kFingerprintRows> cells{};
    std::array<std::uint64_t, kFingerprintColumns> band{};
    const auto w = static_cast<std::size_t>(width);
    for (int y = 0; y < height; ++y) {
        const std::uint32_t* row = pixels + static_cast<std::size_t>(height - 1 - y) * w;
        band.fill(0);
        for (std::size_t x = 0; x < w; ++x) {
            const std::uint64_t grey = greyThousandths(row[x]);
            for (std::size_t k = across.first[x]; k < across.first[x + 1]; ++k)
                band[across.parts[k].cell] += grey * across.parts[k].part;
        }
        const auto yi = static_cast<std::size_t>(y);
        for (std::size_t k = down.first[yi]; k < down.first[yi + 1]; ++k)
            for (std::size_t i = 0; i < band.size(); ++i)
                cells[down.parts[k].cell * band.size() + i] += band[i] * down.parts[k].part;
    }

    const std::uint64_t margin = kMarginThousandths * w * static_cast<std::uint64_t>(height);
    std::uint64_t bits = 0;
    for (std::size_t at = 0; at + band.size() < cells.size(); ++at)
        bits = bits << 1 | (cells[at] > cells[at + band.size()] + margin ? 1u : 0u);
    return bits;
}

bool sameFingerprint(std::uint64_t a, std::uint64_t b)
{
    return std::popcount(a ^ b) <= kFingerprintTolerance;
}

} // namespace tamri
