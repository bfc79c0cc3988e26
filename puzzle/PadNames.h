#pragma once
#include "puzzle/Pad.h"

#include <string>

namespace tamri {

// The names printed on a pad's controls, for the help to name what the player holds, in the
// current language where they are words rather than letters.
std::string padFamilyName(PadFamily family);
// Empty for PadButton::Other.
std::string buttonName(PadFamily family, PadButton button);
std::string axisName(PadFamily family, PadAxis axis);

} // namespace tamri
