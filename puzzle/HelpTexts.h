#pragma once
#include <string>
#include <string_view>

// Each text comes in the language chosen for the core's texts (puzzle/Translation.h).

namespace tamri {

// The five lines of key help along the bottom of the screen, joined by "\n".
std::string shortHelpText();
// The two pages of instructions; paragraphs are separated by an empty line and wrapped when drawn.
std::string helpPageOne();
// Page 2 names, when given, the sample size that fits the player's game area. Without its
// paragraph on hints, undo and redo it is the page the help font has always been fitted to, so
// that the other screens keep their look.
std::string helpPageTwo(std::string_view screenAdvice = {}, bool withHelpKeys = true);
// The maker's paragraph printed after page 2.
std::string makerInfoText();
// The maker's notice at the start of the window title.
std::string makerNotice();

} // namespace tamri
