#pragma once
#include "puzzle/Colour.h"
#include "puzzle/LoadStatus.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace tamri {

// The picture fitted to the game area: width x height colour values, rows stored bottom row
// first, the board cut from it.
struct ScreenImage {
    int width = 0;
    int height = 0;
    std::vector<Colour> pixels;
};

// What an opened picture brings the game, as one value: a picture to play, or a refusal and why.
struct PictureNews {
    std::string path; // the full path it was opened from
    LoadStatus status = LoadStatus::Accepted;
    // A refusal for the size that the cut alone (never enlarging) would have played: the message
    // names Crop to Fit.
    bool cropWouldFit = false;
    // A refusal as too small whatever the picture shape choice: a side too short to show anything.
    bool tooSmallToPlay = false;
    // The file's name ends in an extension the game reads; the game has always refused others.
    bool nameRead = true;
    std::shared_ptr<const ScreenImage> image; // the fitted picture, when it is accepted
    std::uint64_t fingerprint = 0;            // the fitted picture's, for its games' codes
};

} // namespace tamri
