#pragma once
#include "puzzle/Geometry.h"

#include <optional>

// What the fit takes on a game area, as the player is told it: the range of picture sizes, and
// the sample size that suits the area best.
namespace tamri {

// The smallest and the largest picture the fit takes on a game area, each side with the other at
// the game area's own size.
struct PictureSizeRange {
    Size smallest;
    Size largest;
};
PictureSizeRange acceptedPictureSizes(Size pictureScreen);

// The sample size the game takes on a game area of `pictureScreen` with the least change of its
// width and height, or none when it takes none of them.
std::optional<Size> bestSampleSize(Size pictureScreen);

} // namespace tamri
