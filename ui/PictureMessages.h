#pragma once
#include "puzzle/GameState.h"
#include "puzzle/Theme.h"

#include <QFont>

class QPainter;

// The messages about a picture, drawn where the short help stands: its refusal for its size, or a
// name the game does not read, each with the fuller word under it.
namespace tamri {

// In English, as it is translated: a picture whose size the reader cannot take.
extern const char* const kSizeOutOfRangeMessage;

void drawPictureMessage(QPainter& painter, const GameState& state, const QFont& buttonFont,
                        const ThemeColours& colours, const PictureMessage& message);

} // namespace tamri
