#pragma once
#include "puzzle/Colour.h"

namespace tamri {

// The colours of the view's brushes, pens and texts; the drawing objects themselves belong to the UI.
inline constexpr Colour kWhiteBrush = rgb(255, 255, 255);   // behind messages, and the window after Space
inline constexpr Colour kSkyBlueBrush = rgb(0, 192, 255);   // difficulty button face, EASY to HARD
inline constexpr Colour kPinkBrush = rgb(255, 148, 178);    // difficulty button face, XTRA
inline constexpr Colour kCreamBrush = rgb(255, 240, 188);   // home page background
inline constexpr Colour kRedPen = rgb(255, 0, 0);           // button outline, XTRA
inline constexpr Colour kBluePen = rgb(0, 0, 255);          // button outline, EASY to HARD
inline constexpr Colour kShortHelpText = rgb(255, 0, 192);  // short help and load messages
inline constexpr Colour kBlackText = rgb(0, 0, 0);

} // namespace tamri
