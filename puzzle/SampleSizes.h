#pragma once
#include "puzzle/Geometry.h"

#include <array>
#include <optional>

namespace tamri {

// The sizes the sample pictures come in: the classic 4:3 and 5:4 screens, and today's 16:9 ones.
inline constexpr std::array<Size, 6> kSampleSizes = {
    {{800, 600}, {1024, 768}, {1280, 1024}, {1366, 768}, {1600, 1200}, {1920, 1080}}};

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
