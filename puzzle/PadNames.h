#pragma once
#include "puzzle/Pad.h"

#include <string_view>

namespace tamri {

// The names printed on a pad's controls, for the short help to name what the player holds. They
// are English here and go through the translation with the rest of the help's text.
std::string_view padFamilyName(PadFamily family);
// Empty for PadButton::Other.
std::string_view buttonName(PadFamily family, PadButton button);
std::string_view axisName(PadFamily family, PadAxis axis);

} // namespace tamri
