#pragma once
#include "puzzle/Geometry.h"

#include <QString>

#include <string_view>

namespace tamri {

// The folder of the sample pictures: installed beside the program (share/tamri/samples), or in
// the build tree when the game runs from there. Empty when neither exists.
QString samplePicturesFolder();

// The sample `name` ("balloons") in the size the game takes best on a game area of `area`; empty
// when no size suits the area or the file is not there.
QString samplePicturePath(std::string_view name, Size area);

} // namespace tamri
