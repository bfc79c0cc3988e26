#pragma once
#include "puzzle/Geometry.h"

#include <QString>

// The fuller word under a refused picture's message: the file, what the game takes, what to do.
namespace tamri {

// A name that no decoder reads.
QString wrongExtensionDetail(const QString& fileName);

// A picture the fit refuses as too big or too small for a game area of `pictureScreen`. When
// Crop to Fit would have made a picture of it, a second sentence names the option.
QString sizeRefusalDetail(const QString& fileName, bool tooBig, Size pictureScreen, bool cropWouldFit);

// A picture with a side too short to show anything, whatever the shape choice.
QString tooSmallToPlayDetail(const QString& fileName);

// A bitmap whose header gives a size the reader does not take.
QString sizeOutOfRangeDetail(const QString& fileName);

} // namespace tamri
