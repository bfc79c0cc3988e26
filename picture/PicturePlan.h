#pragma once
#include "picture/Fit.h"
#include "puzzle/PictureShape.h"

#include <cstdint>
#include <optional>

// How a picture that is not a classic bitmap reaches the fit: at its own size when the fit takes
// it so, else scaled with its proportions kept to the smallest size that covers the picture area
// (reduced by picking whole lines, as the fit itself drops them; enlarged smoothly), and, when even
// that is refused for its shape, by the player's choice of picture shape.
namespace tamri {

// Below this on either side a picture shows nothing worth playing, whatever the shape choice.
inline constexpr std::int32_t kMinPlayableSide = 32;

struct PictureRect {
    std::int32_t x = 0;
    std::int32_t y = 0;
    std::int32_t width = 0;
    std::int32_t height = 0;
    friend bool operator==(const PictureRect&, const PictureRect&) = default;
};

struct PicturePlan {
    // The fit's answer for what is handed to it. A refused plan is told the player as the
    // bitmap reader's too big or too small.
    FitVerdict verdict = FitVerdict::TooBig;
    // Refused because a side is below kMinPlayableSide, not for the area's size.
    bool tooSmallToPlay = false;
    // The whole picture at the size it is taken at: its own size, reduced, or enlarged.
    std::int32_t scaledWidth = 0;
    std::int32_t scaledHeight = 0;
    // The part of the scaled picture that is used (all of it unless cut).
    PictureRect cut;
    // Show Whole: the part lies on a backdrop of the picture area's size, and the backdrop is
    // what the fit takes, at its own size.
    struct Backdrop {
        std::int32_t width = 0;
        std::int32_t height = 0;
        PictureRect placed; // where the part lies on it
        friend bool operator==(const Backdrop&, const Backdrop&) = default;
    };
    std::optional<Backdrop> backdrop;

    bool isCut() const { return cut.width != scaledWidth || cut.height != scaledHeight; }
    bool isReduced(std::int32_t width, std::int32_t height) const
    {
        return scaledWidth < width || scaledHeight < height;
    }
    bool isEnlarged(std::int32_t width, std::int32_t height) const
    {
        return scaledWidth > width || scaledHeight > height;
    }
    // The size handed to the fit.
    std::int32_t fitWidth() const { return backdrop ? backdrop->width : cut.width; }
    std::int32_t fitHeight() const { return backdrop ? backdrop->height : cut.height; }
};

// The plan for a picture of width x height (as shown, after its orientation) on a picture area of
// screenWidth x screenHeight. Sides below 1 give a refused plan (too small, or too big for a screen
// of 0, as the bitmap reader answers).
PicturePlan planPicture(std::int32_t width, std::int32_t height, std::int32_t screenWidth,
                        std::int32_t screenHeight, PictureShape shape);

// Whether Crop to Fit as the game always had it (cut, reduced, never enlarged) would play a
// picture the fit refuses at its own size: the refusal then names the option.
bool cropWithoutEnlargingWouldFit(std::int32_t width, std::int32_t height, std::int32_t screenWidth,
                                  std::int32_t screenHeight);

// The centred part of width x height with the proportions of screenWidth x screenHeight, as large
// as fits.
PictureRect centredCut(std::int32_t width, std::int32_t height, std::int32_t screenWidth,
                       std::int32_t screenHeight);

// The largest rectangle with the proportions of width x height that fits in the area, centred.
PictureRect centredInside(std::int32_t width, std::int32_t height, std::int32_t screenWidth,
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
