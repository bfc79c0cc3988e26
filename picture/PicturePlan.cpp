/*
 * Works out at what size a picture is taken, which part of it is used and whether it lies on a
 * backdrop, without touching a pixel. planPicture() tries the plans in a fixed order, from the
 * least change to the most: as it is or reduced, enlarged, cut, framed. Each of the first three is
 * put to acceptFit() again at its new size, and the first one accepted is returned. The products
 * are taken in 64 bits, since two int32 sides multiplied can exceed 32. A separate check limits
 * what a decoder may be asked to build.
 */
#include "picture/PicturePlan.h"

#include <algorithm>

namespace tamri {
namespace {

// ceil(v * num / den) for positive values, in 64 bits.
std::int32_t scaledUp(std::int64_t v, std::int64_t num, std::int64_t den)
{
    return static_cast<std::int32_t>((v * num + den - 1) / den);
}

// The factor num / den that brings a part of partWidth x partHeight to the smallest size that
// covers the screen: the side that needs the larger factor decides, so both sides still cover it.
struct Factor {
    std::int64_t num = 1;
    std::int64_t den = 1;
    bool reduces() const { return num < den; }
    bool enlarges() const { return num > den; }
};

Factor coverFactor(std::int32_t partWidth, std::int32_t partHeight, std::int32_t sw, std::int32_t sh)
{
    // Compares sw / partWidth with sh / partHeight by cross-multiplying, so nothing is rounded.
    // For 4000 x 3000 on 1000 x 800, 3,000,000 is less than 3,200,000, so the height decides with
    // 800 / 3000, and scaledUp() gives 1067 x 800.
    if (std::int64_t{sw} * partHeight >= std::int64_t{sh} * partWidth)
        return {sw, partWidth};
    return {sh, partHeight};
}

// Reduced only when larger than the screen both ways; enlarged only when asked to.
Factor scalingFor(std::int32_t partWidth, std::int32_t partHeight, std::int32_t sw, std::int32_t sh,
                  bool enlarge)
{
    const Factor cover = coverFactor(partWidth, partHeight, sw, sh);
    if (cover.reduces() && partWidth > sw && partHeight > sh)
        return cover;
    if (cover.enlarges() && enlarge)
        return cover;
    // The default factor 1 / 1 leaves the size as it was, so the caller's second verdict repeats
    // the first.
    return {};
}

FitVerdict verdictOf(std::int32_t w, std::int32_t h, std::int32_t sw, std::int32_t sh)
{
    return acceptFit(FitSize{w, h, sw, sh});
}

PicturePlan wholePlan(std::int32_t w, std::int32_t h, std::int32_t sw, std::int32_t sh, bool enlarge)
{
    PicturePlan plan;
    plan.scaledWidth = w;
    plan.scaledHeight = h;
    plan.verdict = verdictOf(w, h, sw, sh);
    if (plan.verdict != FitVerdict::Accepted) {
        // acceptFit() tests for too big before too small, so a picture too wide and too low at
        // once counts as TooBig and is not enlarged.
        const Factor f = scalingFor(w, h, sw, sh, enlarge && plan.verdict == FitVerdict::TooSmall);
        plan.scaledWidth = scaledUp(w, f.num, f.den);
        plan.scaledHeight = scaledUp(h, f.num, f.den);
        plan.verdict = verdictOf(plan.scaledWidth, plan.scaledHeight, sw, sh);
    }
    plan.cut = {0, 0, plan.scaledWidth, plan.scaledHeight};
    return plan;
}

PicturePlan cutPlan(std::int32_t w, std::int32_t h, std::int32_t sw, std::int32_t sh, bool enlarge)
{
    const PictureRect part = centredCut(w, h, sw, sh);
    PicturePlan plan;
    plan.scaledWidth = w;
    plan.scaledHeight = h;
    const FitVerdict partVerdict = verdictOf(part.width, part.height, sw, sh);
    if (partVerdict != FitVerdict::Accepted) {
        // The factor comes from the part but is applied to the whole picture. For 3000 x 1000 on
        // 800 x 600 the part is 1333 x 1000 and the factor 800 / 1333, which makes the picture
        // 1801 x 601; the second cut then takes 801 x 601 at x = 500.
        const Factor f = scalingFor(part.width, part.height, sw, sh, enlarge && partVerdict == FitVerdict::TooSmall);
        plan.scaledWidth = scaledUp(w, f.num, f.den);
        plan.scaledHeight = scaledUp(h, f.num, f.den);
    }
    // Cut again from the scaled picture, so the part is centred in what is really used.
    plan.cut = centredCut(plan.scaledWidth, plan.scaledHeight, sw, sh);
    plan.verdict = verdictOf(plan.cut.width, plan.cut.height, sw, sh);
    return plan;
}

PicturePlan framedPlan(std::int32_t w, std::int32_t h, std::int32_t sw, std::int32_t sh)
{
    const PictureRect inside = centredInside(w, h, sw, sh);
    PicturePlan plan;
    // No test is needed: the fit is handed the backdrop, whose sides equal the screen's.
    plan.verdict = FitVerdict::Accepted;
    plan.scaledWidth = inside.width;
    plan.scaledHeight = inside.height;
    plan.cut = {0, 0, inside.width, inside.height};
    plan.backdrop = PicturePlan::Backdrop{sw, sh, inside};
    return plan;
}

} // namespace

PictureRect centredCut(std::int32_t width, std::int32_t height, std::int32_t screenWidth,
                       std::int32_t screenHeight)
{
    if (width < 1 || height < 1 || screenWidth < 1 || screenHeight < 1)
        return {0, 0, std::max(width, 0), std::max(height, 0)};
    const std::int64_t w = width, h = height, sw = screenWidth, sh = screenHeight;
    std::int64_t cw = w, ch = h;
    // Adding half the divisor rounds to the nearest pixel, and the floor of 1 keeps a very thin
    // picture from giving an empty part. When the spare width or height is odd, the extra pixel
    // falls on the right or at the bottom.
    if (w * sh > h * sw)
        cw = std::max<std::int64_t>(1, (h * sw + sh / 2) / sh); // too wide: keep the height
    else
        ch = std::max<std::int64_t>(1, (w * sh + sw / 2) / sw); // too high: keep the width
    cw = std::min(cw, w);
    ch = std::min(ch, h);
    return {static_cast<std::int32_t>((w - cw) / 2), static_cast<std::int32_t>((h - ch) / 2),
            static_cast<std::int32_t>(cw), static_cast<std::int32_t>(ch)};
}

PictureRect centredInside(std::int32_t width, std::int32_t height, std::int32_t screenWidth,
                          std::int32_t screenHeight)
{
    if (width < 1 || height < 1 || screenWidth < 1 || screenHeight < 1)
        return {0, 0, std::max(screenWidth, 0), std::max(screenHeight, 0)};
    const std::int64_t w = width, h = height, sw = screenWidth, sh = screenHeight;
    std::int64_t iw = sw, ih = sh;
    // For 3000 x 1000 on 800 x 600 the width decides: the height becomes (800000 + 1500) / 3000 =
    // 267, placed at y = 166.
    if (w * sh >= h * sw)
        ih = std::clamp<std::int64_t>((h * sw + w / 2) / w, 1, sh); // wider: the width decides
    else
        iw = std::clamp<std::int64_t>((w * sh + h / 2) / h, 1, sw);
    return {static_cast<std::int32_t>((sw - iw) / 2), static_cast<std::int32_t>((sh - ih) / 2),
            static_cast<std::int32_t>(iw), static_cast<std::int32_t>(ih)};
}

PicturePlan planPicture(std::int32_t width, std::int32_t height, std::int32_t screenWidth,
                        std::int32_t screenHeight, PictureShape shape)
{
    if (width < 1 || height < 1 || screenWidth < 1 || screenHeight < 1) {
        PicturePlan refused;
        refused.verdict = verdictOf(width, height, screenWidth, screenHeight);
        // Sides of 0 on both picture and screen are equal and so pass the fit's tests; an empty
        // picture must still be refused.
        if (refused.verdict == FitVerdict::Accepted)
            refused.verdict = FitVerdict::TooSmall;
        refused.scaledWidth = std::max(width, 0);
        refused.scaledHeight = std::max(height, 0);
        refused.cut = {0, 0, refused.scaledWidth, refused.scaledHeight};
        return refused;
    }
    // Whatever the choice, a picture the fit takes as it is, or reduced, is taken so.
    const PicturePlan asItIs = wholePlan(width, height, screenWidth, screenHeight, false);
    if (asItIs.verdict == FitVerdict::Accepted || shape == PictureShape::OnlyFitting)
        return asItIs;
    // This comes after the plain fit, so a tiny picture that suits a tiny area is still played.
    // The plan goes back to the picture's own size, and its verdict is TooSmall even where the fit
    // said TooBig.
    if (width < kMinPlayableSide || height < kMinPlayableSide) {
        PicturePlan refused = asItIs;
        refused.verdict = FitVerdict::TooSmall;
        refused.tooSmallToPlay = true;
        refused.scaledWidth = width;
        refused.scaledHeight = height;
        refused.cut = {0, 0, width, height};
        return refused;
    }
    const PicturePlan enlarged = wholePlan(width, height, screenWidth, screenHeight, true);
    if (enlarged.verdict == FitVerdict::Accepted)
        return enlarged;
    // A cut that is refused falls through to the frame. As framedPlan() always accepts, no plan
    // from here on is a refusal.
    if (shape == PictureShape::CropToFit) {
        const PicturePlan cut = cutPlan(width, height, screenWidth, screenHeight, true);
        if (cut.verdict == FitVerdict::Accepted)
            return cut;
    }
    return framedPlan(width, height, screenWidth, screenHeight);
}

bool cropWithoutEnlargingWouldFit(std::int32_t width, std::int32_t height, std::int32_t screenWidth,
                                  std::int32_t screenHeight)
{
    if (width < 1 || height < 1 || screenWidth < 1 || screenHeight < 1)
        return false;
    // Only a cut counts: a picture its reduction alone makes fit is no case for the option.
    if (wholePlan(width, height, screenWidth, screenHeight, false).verdict == FitVerdict::Accepted)
        return false;
    const PicturePlan cut = cutPlan(width, height, screenWidth, screenHeight, false);
    return cut.verdict == FitVerdict::Accepted && cut.isCut();
}

DecodeLimit checkDecodeLimits(std::int64_t declaredWidth, std::int64_t declaredHeight,
                              std::int64_t decodedWidth, std::int64_t decodedHeight,
                              std::int64_t bytesPerPixel)
{
    // Divided rather than multiplied, so that no declared size can overflow.
    if (declaredWidth > 0 && declaredHeight > kMaxDeclaredPixels / declaredWidth)
        return DecodeLimit::TooManyPixels;
    const std::int64_t bytes = std::max<std::int64_t>(bytesPerPixel, 1);
    // At 4 bytes a pixel, 8192 x 8192 fills the limit exactly and passes; one more row is refused.
    if (decodedWidth > 0 && decodedHeight > 0 &&
        decodedHeight > kMaxDecodeBytes / bytes / decodedWidth)
        return DecodeLimit::TooMuchMemory;
    return DecodeLimit::Within;
}

} // namespace tamri
