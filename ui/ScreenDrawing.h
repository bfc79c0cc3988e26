#pragma once
#include "picture/Colour.h"
#include "puzzle/GameState.h"

#include <QFont>
#include <QString>

class QPainter;

namespace tamri {

// The two fonts the first layout fits: the help pages, and the button labels and messages.
struct ViewFonts {
    QFont help;
    QFont button;
};

// The home page: cream background, the current help page, the short help below it and, when
// asked, the difficulty button.
void drawInstructions(QPainter& painter, const GameState& state, const ViewFonts& fonts, bool withButton);

// The round difficulty button labelled with the difficulty: sky blue with a blue outline, or
// pink with a red outline for XTRA.
void drawDifficultyButton(QPainter& painter, const GameState& state, const QFont& buttonFont);

// The short help in the button font, as every paint draws it before choosing the screen.
void drawShortHelp(QPainter& painter, const GameState& state, const QFont& buttonFont);

// A load message: the short-help area whitened, the message on one centred line, and under it,
// when there is one, the fuller word: the file, what the game takes, what to do.
void drawLoadMessage(QPainter& painter, const GameState& state, const QFont& buttonFont, const QString& message,
                     const QString& detail = {});

// The whole client area in one colour (white after Space with no game).
void fillClient(QPainter& painter, const GameState& state, Colour colour);

} // namespace tamri
