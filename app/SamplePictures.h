#pragma once
#include <QString>

namespace tamri {

// The folder of the sample pictures: installed beside the program (share/tamri/samples), or in
// the build tree when the game runs from there. Empty when neither exists.
QString samplePicturesFolder();

} // namespace tamri
