/*
 * Tries each landscape size from the minimum client size up to 1899 x 1559, width first and then
 * height, keeping the first and last size found for each row.
 */
#include "tests/support/LayoutExtremes.h"

#include "puzzle/LayoutTable.h"

#include <algorithm>

namespace tamri::test {

std::map<int, std::pair<Size, Size>> layoutExtremes()
{
    std::map<int, std::pair<Size, Size>> extremes;
    for (int w = kMinClientWidth; w <= 1899; ++w)
        for (int h = kMinClientHeight; h <= std::min(w, 1559); ++h)
            if (const auto row = findLayoutRow(w, h)) {
                const Size size{w, h};
                // An entry already there is left alone, so its first size survives while the
                // second moves on.
                auto [it, fresh] = extremes.try_emplace(row->number, size, size);
                it->second.second = size;
            }
    return extremes;
}

} // namespace tamri::test
