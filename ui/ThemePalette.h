#pragma once
#include "puzzle/Theme.h"

#include <QPalette>

namespace tamri {

// The palette of the menus, boxes and windows around the game in a look. Classic is the palette the
// desktop gave the program, `classic`, untouched.
QPalette themePalette(Theme theme, const QPalette& classic);

} // namespace tamri
