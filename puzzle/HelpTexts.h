#pragma once
#include "puzzle/Pad.h"

#include <optional>
#include <string>
#include <string_view>

// Each text comes in the language chosen for the core's texts (puzzle/Translation.h).

namespace tamri {

// The five lines of key help along the bottom of the screen, joined by "\n"; given a pad, the
// same help in that pad's buttons.
std::string shortHelpText(std::optional<PadFamily> pad = std::nullopt);
// The two pages of instructions; paragraphs are separated by an empty line and wrapped when drawn.
std::string helpPageOne();
// Page 2 names, when given, the sample size that fits the player's game area. Without its
// paragraph on hints, undo and redo it is the page the help font has always been fitted to, so
// that the other screens keep their look. Given a pad, its paragraph on the keys names that pad's
// buttons instead.
std::string helpPageTwo(std::string_view screenAdvice = {}, bool withHelpKeys = true,
                        std::optional<PadFamily> pad = std::nullopt);
// The maker's paragraph printed after page 2.
std::string makerInfoText();
// The maker's notice at the start of the window title.
std::string makerNotice();

} // namespace tamri
