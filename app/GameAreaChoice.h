#pragma once
#include <QMargins>
#include <QRect>
#include <QSize>

namespace tamri {

// The game area a window takes on a desktop whose free area (for the whole window, frame
// included) is `workArea`: what a maximised window would give the game when that has a layout,
// else the largest area with a layout that still fits. `frame` is what the window manager draws
// around the window, `chrome` what the window adds around the game area (its menu bar). When
// nothing fits, the area a maximised window would have, so the game tells the player the screen
// is too small.
QSize chooseGameArea(QSize workArea, QMargins frame, QSize chrome);

// Whether a window maximised on `workArea` has room for any layout.
bool holdsAGame(QSize workArea, QMargins frame, QSize chrome);

// Where the frame's top-left corner goes to centre a frame of `frameSize` in `workArea`; a frame
// too large for it keeps its title bar in reach at the top-left.
QPoint centredFramePosition(QRect workArea, QSize frameSize);

} // namespace tamri
