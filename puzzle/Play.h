#pragma once
#include "puzzle/GameState.h"
#include "puzzle/Painting.h"
#include "puzzle/RandomGenerator.h"

#include <string_view>

namespace tamri {

// A newly read, accepted picture: a scramble is chosen and the picture shown whole, the title
// names the file. The caller then starts the three-second preview timer (which a repaint during
// the preview restarts, with a fresh scramble) and puts m_strTitle on the window.
void startPreview(GameState& state, RandomGenerator& random, const PaintTarget& target,
                  std::string_view pathName);

// The preview timer's tick at `now`: the scramble is applied and the whole board shown; the game
// is on and its time runs. False, with only the timer flag changed, while a rejected picture is
// shown. When true the caller clears the document's new-picture flag.
bool onPreviewTick(GameState& state, RandomGenerator& random, const PaintTarget& target, Seconds now);

// The board of a game in play painted again as it is, for a paint or the Space key; nothing is
// drawn from the generator. Over the instructions, the whole picture goes down first, so that no
// pixel the cells and bands leave keeps the instructions' text. False while a rejected picture is
// shown.
// With `asLeft`, each position shows what the screen showed when the game was left (a resumed
// game), rather than the shown map.
bool repaintBoard(GameState& state, const PaintTarget& target, bool overInstructions, bool asLeft = false);

} // namespace tamri
