#include "picture/SampleFit.h"

#include "picture/Fit.h"
#include "puzzle/SampleSizes.h"

#include <cstdlib>

namespace tamri {

PictureSizeRange acceptedPictureSizes(Size pictureScreen)
{
    // The reader takes sides of up to 4800 by 4000; within them the accepted sides are one run.
    const auto accepted = [&](int w, int h) {
        return acceptFit({w, h, pictureScreen.cx, pictureScreen.cy}) == FitVerdict::Accepted;
    };
    PictureSizeRange range{pictureScreen, pictureScreen};
    while (range.smallest.cx > 1 && accepted(range.smallest.cx - 1, pictureScreen.cy))
        --range.smallest.cx;
    while (range.largest.cx < 4800 && accepted(range.largest.cx + 1, pictureScreen.cy))
        ++range.largest.cx;
    while (range.smallest.cy > 1 && accepted(pictureScreen.cx, range.smallest.cy - 1))
        --range.smallest.cy;
    while (range.largest.cy < 4000 && accepted(pictureScreen.cx, range.largest.cy + 1))
        ++range.largest.cy;
    return range;
}

std::optional<Size> bestSampleSize(Size pictureScreen)
{
    std::optional<Size> best;
    double bestChange = 0;
    for (const Size sample : kSampleSizes) {
        if (acceptFit({sample.cx, sample.cy, pictureScreen.cx, pictureScreen.cy}) != FitVerdict::Accepted)
            continue;
        const double change = std::abs(sample.cx - pictureScreen.cx) / double(sample.cx) +
                              std::abs(sample.cy - pictureScreen.cy) / double(sample.cy);
        if (!best || change < bestChange) {
            best = sample;
            bestChange = change;
        }
    }
    return best;
}

} // namespace tamri
