#pragma once
#include "picture/Fit.h"

#include <cstdint>

// How a picture that is not a classic bitmap reaches the fit: at its own size when the fit takes
// it so, else reduced (never enlarged) with its proportions kept to the smallest size that covers
// the picture area, and, with Crop to Fit on, cut to its centred part with the picture area's
// proportions when its own proportions are refused.
namespace tamri {

struct PictureRect {
    std::int32_t x = 0;
    std::int32_t y = 0;
    std::int32_t width = 0;
    std::int32_t height = 0;
    friend bool operator==(const PictureRect&, const PictureRect&) = default;
};

struct PicturePlan {
    // The fit's answer for the part handed to it. A refused plan is told the player as the
    // bitmap reader's too big or too small.
    FitVerdict verdict = FitVerdict::TooBig;
    // The whole picture at the size it should be decoded at (its own size when not reduced).
    std::int32_t reducedWidth = 0;
    std::int32_t reducedHeight = 0;
    // The part of the reduced picture that is handed to the fit (all of it unless cut).
    PictureRect cut;
    bool isCut() const { return cut.width != reducedWidth || cut.height != reducedHeight; }
    bool isReduced(std::int32_t width, std::int32_t height) const
    {
        return reducedWidth != width || reducedHeight != height;
    }
};

// The plan for a picture of width x height (as shown, after its orientation) on a picture area of
// screenWidth x screenHeight. Sides below 1 give a refused plan (too small, or too big for a screen
// of 0, as the bitmap reader answers).
PicturePlan planPicture(std::int32_t width, std::int32_t height, std::int32_t screenWidth,
                        std::int32_t screenHeight, bool cropToFit);

// The centred part of width x height with the proportions of screenWidth x screenHeight, as large
// as fits.
PictureRect centredCut(std::int32_t width, std::int32_t height, std::int32_t screenWidth,
                       std::int32_t screenHeight);

// ---- decompression bombs ----

// A header that declares more pixels than this is refused before decoding.
inline constexpr std::int64_t kMaxDeclaredPixels = 200'000'000;
// The most memory one decoded image may take. The largest picture a screen fit takes at its own
// size is 2872 x 2503 (29 MB); the rest is room for photographs that are decoded whole because
// their format cannot be decoded smaller (64 megapixels at 4 bytes a pixel).
inline constexpr std::int64_t kMaxDecodeBytes = std::int64_t{256} << 20;

enum class DecodeLimit { Within, TooManyPixels, TooMuchMemory };

// declared: the size the header states; decoded: the size the decoder will build, at
// bytesPerPixel. Empty or negative sizes are the caller's to refuse.
DecodeLimit checkDecodeLimits(std::int64_t declaredWidth, std::int64_t declaredHeight,
                              std::int64_t decodedWidth, std::int64_t decodedHeight,
                              std::int64_t bytesPerPixel);

} // namespace tamri
