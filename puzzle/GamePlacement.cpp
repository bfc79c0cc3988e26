#include "puzzle/GamePlacement.h"

#include "puzzle/LayoutTable.h"

namespace tamri {
namespace {

// The share of the window a placement covers, in tenths of a percent, both ways.
bool coversNinetyPercent(Size covered, Size client)
{
    return 10LL * covered.cx >= 9LL * client.cx && 10LL * covered.cy >= 9LL * client.cy;
}

long long areaOf(Size s)
{
    return static_cast<long long>(s.cx) * s.cy;
}

GamePlacement centred(Size area, int factor, Size client)
{
    return {area, factor, Point{(client.cx - factor * area.cx) / 2, (client.cy - factor * area.cy) / 2}};
}

} // namespace

std::optional<GamePlacement> placeGame(Size client)
{
    if (client.cx >= kMinClientWidth && client.cy >= kMinClientHeight && findLayoutRow(client.cx, client.cy))
        return GamePlacement{client, 1, Point{0, 0}};
    std::optional<GamePlacement> best;
    for (int factor = 1; client.cx / factor >= kMinClientWidth && client.cy / factor >= kMinClientHeight; ++factor) {
        const std::optional<Size> area = largestPlayableClientSize({client.cx / factor, client.cy / factor});
        if (!area)
            continue;
        const Size covered{factor * area->cx, factor * area->cy};
        if (coversNinetyPercent(covered, client))
            return centred(*area, factor, client);
        if (!best || areaOf(covered) > areaOf({best->factor * best->area.cx, best->factor * best->area.cy}))
            best = centred(*area, factor, client);
    }
    return best;
}

} // namespace tamri
