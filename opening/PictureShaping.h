#pragma once
#include "picture/PicturePlan.h"

#include <QImage>

// The pictures a plan enlarges or frames are made here, with Qt's smooth scaling; a plan that
// takes the picture at its size, or reduces it, goes to the fit line by line as it always has.
namespace tamri {

// The plan enlarges the picture or lays it on a backdrop, for a decoded image of `size`.
bool needsShaping(const PicturePlan& plan, QSize size);

// What the fit takes under `plan`: the used part of `image` enlarged to the cut's size, or the
// whole picture scaled into its place on a backdrop of the area's size. Opaque RGB32, with alpha
// laid over the game's white.
QImage shapedPicture(const QImage& image, const PicturePlan& plan);

// The picture enlarged to cover `area`, strongly blurred and slightly darkened: every part of the
// area then has texture, and the sides read as background. The blur is worked at a small size and
// then enlarged smoothly, so that it costs little whatever the area.
QImage blurredBackdrop(const QImage& image, QSize area);

} // namespace tamri
