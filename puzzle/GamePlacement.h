#pragma once
#include "puzzle/Geometry.h"

#include <optional>

namespace tamri {

// Where the game goes in a window of any size: a game area that has a layout row, drawn at a whole
// factor (each pixel of the game a factor x factor block, as on a HiDPI screen), centred; the rest
// of the window is the page's background.
struct GamePlacement {
    Size area;       // the game area, in the game's pixels: what the layout and the fit are made for
    int factor = 1;  // window pixels across and down to one pixel of the game
    Point origin;    // the game area's top left corner in the window

    friend bool operator==(const GamePlacement&, const GamePlacement&) = default;

    // The game pixel under window point p (which may lie outside the area).
    Point toGame(Point p) const
    {
        return {floorDiv(p.x - origin.x), floorDiv(p.y - origin.y)};
    }

private:
    int floorDiv(int v) const { return v >= 0 ? v / factor : -((-v + factor - 1) / factor); }
};

// A window the game fills takes it as it is. A larger one gets the largest area with a row at the
// smallest factor that covers at least 90 % of its width and of its height; where no factor does,
// the one that covers the most. None below the smallest layout (780 x 540).
std::optional<GamePlacement> placeGame(Size client);

} // namespace tamri
