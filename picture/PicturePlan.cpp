#include "picture/PicturePlan.h"

#include <algorithm>

namespace tamri {
namespace {

// ceil(v * num / den) for positive values, in 64 bits.
std::int32_t scaledUp(std::int64_t v, std::int64_t num, std::int64_t den)
{
    return static_cast<std::int32_t>((v * num + den - 1) / den);
}

struct Size2 {
    std::int32_t width;
    std::int32_t height;
};

// The factor num / den that brings a part of partWidth x partHeight down to the smallest size
// covering the screen, or nothing (1 / 1) when the part is not larger than the screen both ways:
// a picture is never enlarged.
struct Reduction {
    std::int64_t num = 1;
    std::int64_t den = 1;
};

Reduction reductionFor(std::int32_t partWidth, std::int32_t partHeight, std::int32_t sw,
                       std::int32_t sh)
{
    if (partWidth <= sw || partHeight <= sh)
        return {};
    // The side that needs the milder reduction decides, so that both sides still cover the screen.
    if (std::int64_t{sw} * partHeight >= std::int64_t{sh} * partWidth)
        return {sw, partWidth};
    return {sh, partHeight};
}

FitVerdict verdictOf(std::int32_t w, std::int32_t h, std::int32_t sw, std::int32_t sh)
{
    return acceptFit(FitSize{w, h, sw, sh});
}

PicturePlan wholePlan(std::int32_t w, std::int32_t h, std::int32_t sw, std::int32_t sh)
{
    PicturePlan plan;
    plan.reducedWidth = w;
    plan.reducedHeight = h;
    plan.verdict = verdictOf(w, h, sw, sh);
    if (plan.verdict == FitVerdict::TooBig) {
        const Reduction r = reductionFor(w, h, sw, sh);
        plan.reducedWidth = scaledUp(w, r.num, r.den);
        plan.reducedHeight = scaledUp(h, r.num, r.den);
        plan.verdict = verdictOf(plan.reducedWidth, plan.reducedHeight, sw, sh);
    }
    plan.cut = {0, 0, plan.reducedWidth, plan.reducedHeight};
    return plan;
}

PicturePlan cutPlan(std::int32_t w, std::int32_t h, std::int32_t sw, std::int32_t sh)
{
    const PictureRect part = centredCut(w, h, sw, sh);
    PicturePlan plan;
    plan.reducedWidth = w;
    plan.reducedHeight = h;
    if (verdictOf(part.width, part.height, sw, sh) == FitVerdict::TooBig) {
        const Reduction r = reductionFor(part.width, part.height, sw, sh);
        plan.reducedWidth = scaledUp(w, r.num, r.den);
        plan.reducedHeight = scaledUp(h, r.num, r.den);
    }
    // Cut again from the reduced picture, so the part is centred in what is really decoded.
    plan.cut = centredCut(plan.reducedWidth, plan.reducedHeight, sw, sh);
    plan.verdict = verdictOf(plan.cut.width, plan.cut.height, sw, sh);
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
    if (w * sh > h * sw)
        cw = std::max<std::int64_t>(1, (h * sw + sh / 2) / sh); // too wide: keep the height
    else
        ch = std::max<std::int64_t>(1, (w * sh + sw / 2) / sw); // too high: keep the width
    cw = std::min(cw, w);
    ch = std::min(ch, h);
    return {static_cast<std::int32_t>((w - cw) / 2), static_cast<std::int32_t>((h - ch) / 2),
            static_cast<std::int32_t>(cw), static_cast<std::int32_t>(ch)};
}

PicturePlan planPicture(std::int32_t width, std::int32_t height, std::int32_t screenWidth,
                        std::int32_t screenHeight, bool cropToFit)
{
    if (width < 1 || height < 1 || screenWidth < 1 || screenHeight < 1) {
        PicturePlan refused;
        refused.verdict = verdictOf(width, height, screenWidth, screenHeight);
        if (refused.verdict == FitVerdict::Accepted)
            refused.verdict = FitVerdict::TooSmall;
        refused.reducedWidth = std::max(width, 0);
        refused.reducedHeight = std::max(height, 0);
        refused.cut = {0, 0, refused.reducedWidth, refused.reducedHeight};
        return refused;
    }
    const PicturePlan whole = wholePlan(width, height, screenWidth, screenHeight);
    if (whole.verdict == FitVerdict::Accepted || !cropToFit)
        return whole;
    // A cut that does not help either leaves the refusal as it was without the option.
    const PicturePlan cut = cutPlan(width, height, screenWidth, screenHeight);
    return cut.verdict == FitVerdict::Accepted ? cut : whole;
}

DecodeLimit checkDecodeLimits(std::int64_t declaredWidth, std::int64_t declaredHeight,
                              std::int64_t decodedWidth, std::int64_t decodedHeight,
                              std::int64_t bytesPerPixel)
{
    // Divided rather than multiplied, so that no declared size can overflow.
    if (declaredWidth > 0 && declaredHeight > kMaxDeclaredPixels / declaredWidth)
        return DecodeLimit::TooManyPixels;
    const std::int64_t bytes = std::max<std::int64_t>(bytesPerPixel, 1);
    if (decodedWidth > 0 && decodedHeight > 0 &&
        decodedHeight > kMaxDecodeBytes / bytes / decodedWidth)
        return DecodeLimit::TooMuchMemory;
    return DecodeLimit::Within;
}

} // namespace tamri
