/*
 * Picks the sample size nearest to a given picture screen, comparing width and height relative to
 * the sample, among those that the fit check accepts there; with none accepted the result is
 * empty.
 */
#include "puzzle/SampleSizes.h"

#include "picture/Fit.h"

#include <cstdlib>

namespace tamri {

std::optional<Size> bestSampleSize(Size pictureScreen)
{
    std::optional<Size> best;
    double bestChange = 0;
    for (const Size sample : kSampleSizes) {
        if (acceptFit({sample.cx, sample.cy, pictureScreen.cx, pictureScreen.cy}) != FitVerdict::Accepted)
            continue;
        const double change = std::abs(sample.cx - pictureScreen.cx) / double(sample.cx) +
                              std::abs(sample.cy - pictureScreen.cy) / double(sample.cy);
        // Only a strictly smaller change replaces the choice, so on a tie the earlier size in the
        // list stays.
        if (!best || change < bestChange) {
            best = sample;
            bestChange = change;
        }
    }
    return best;
}

} // namespace tamri
