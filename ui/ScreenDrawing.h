#pragma once
#include "puzzle/Colour.h"
#include "puzzle/GameState.h"
#include "puzzle/Theme.h"

#include <QFont>
#include <QString>

class QPainter;

namespace tamri {

// The fonts the first layout fits: the help pages, page 2 where it needs a smaller one, and the
// button labels and messages.
struct ViewFonts {
    QFont help;
    QFont pageTwo;
    QFont button;
};

// Every screen is drawn in the colours of the look; classic is cream, magenta, sky blue and pink.

// The home page: the page's background, the current help page, the short help below it and, when
// asked, the difficulty button.
void drawInstructions(QPainter& painter, const GameState& state, const ViewFonts& fonts, const ThemeColours& colours,
                      bool withButton);

// The round difficulty button labelled with the difficulty: one face and outline for EASY to HARD,
// another for XTRA.
void drawDifficultyButton(QPainter& painter, const GameState& state, const QFont& buttonFont,
                          const ThemeColours& colours);

// The short help in the button font, as every paint draws it before choosing the screen.
void drawShortHelp(QPainter& painter, const GameState& state, const QFont& buttonFont, const ThemeColours& colours);

// A load message: the short-help area cleared to the message colour, the message on one centred
// line, and under it, when there is one, the fuller word: the file, what the game takes, what to do.
void drawLoadMessage(QPainter& painter, const GameState& state, const QFont& buttonFont, const ThemeColours& colours,
                     const QString& message, const QString& detail = {});
// Where that fuller word goes, wrapped, and in which font: smaller than usual for a text that would
// not fit otherwise, as a translation may be.
inline constexpr int kDetailFlags = Qt::TextWordWrap | Qt::AlignHCenter | Qt::AlignTop;
struct LoadMessageDetail {
    QFont font;
    Rect box;
};
LoadMessageDetail loadMessageDetail(const GameState& state, const QFont& buttonFont, const QString& detail);

// Over a paused game, on the screen only: a band across its middle saying why it waits.
void drawPauseBanner(QPainter& painter, const GameState& state, const QFont& buttonFont, const ThemeColours& colours);

// `font`, or a smaller size of it in which `text` takes at most `width` on one line, down to a
// readable floor: a longer text is drawn whole rather than cut at both ends.
QFont fontFittingLine(const QFont& font, const QString& text, int width);
// The font of a difficulty label: the button's, or smaller for a label too wide for the circle.
QFont difficultyLabelFont(const GameState& state, const QFont& buttonFont, const QString& label);

// The whole client area in one colour (white after Space with no game).
void fillClient(QPainter& painter, const GameState& state, Colour colour);
// Beyond the picture, what a game started from the home page shows there: the page's background
// without its text, and the short help's strip whitened by the preview.
void drawPageAroundBoard(QPainter& painter, const GameState& state, const ThemeColours& colours);

} // namespace tamri
