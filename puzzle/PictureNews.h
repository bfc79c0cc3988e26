#pragma once
#include "puzzle/LoadStatus.h"

#include <string>

namespace tamri {

// What the document's last read leaves for the view, as one value: a new picture to show, or a
// refusal and why.
struct PictureNews {
    bool newPicture = false; // a read finished and no screen has taken it up yet
    LoadStatus status = LoadStatus::Accepted;
    // A refusal for the size that the cut alone (never enlarging) would have played: the message
    // names Crop to Fit.
    bool cropWouldFit = false;
    // A refusal as too small whatever the picture shape choice: a side too short to show anything.
    bool tooSmallToPlay = false;
    std::string path; // the document's path name, empty when it has none

    friend bool operator==(const PictureNews&, const PictureNews&) = default;
};

} // namespace tamri
