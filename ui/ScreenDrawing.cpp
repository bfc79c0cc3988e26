#include "ui/ScreenDrawing.h"

#include "puzzle/Difficulty.h"
#include "puzzle/Palette.h"
#include "ui/DrawingTypes.h"

#include <QFontMetrics>

#include <algorithm>
#include <QPainter>

namespace tamri {
namespace {

void drawText(QPainter& painter, const QFont& font, Colour colour, const Rect& box, int flags,
              const QString& text)
{
    painter.setFont(font);
    painter.setPen(toQColor(colour));
    painter.drawText(toQRect(box), flags, text);
}

void drawEllipse(QPainter& painter, const Rect& box, Colour outline, Colour face)
{
    painter.setPen(QPen(toQColor(outline), 1));
    painter.setBrush(toQColor(face));
    // The outline lies inside the square, as the old ellipse's did.
    painter.drawEllipse(QRect(box.left, box.top, box.width() - 1, box.height() - 1));
    painter.setBrush(Qt::NoBrush);
}

} // namespace

void drawInstructions(QPainter& painter, const GameState& state, const ViewFonts& fonts, bool withButton)
{
    const LayoutState& layout = state.layout;
    fillClient(painter, state, kCreamBrush);
    drawText(painter, fonts.help, kBlackText, layout.m_rcHelpText, kWordBreak,
             toQString(state.texts.m_strHelp[state.flags.m_nHelpPage == 1 ? 1 : 0]));
    drawText(painter, fonts.help, kShortHelpText, layout.m_rcShortHelp, kWordBreak,
             toQString(state.texts.m_strShortHelp));
    if (withButton)
        drawDifficultyButton(painter, state, fonts.button);
}

void drawDifficultyButton(QPainter& painter, const GameState& state, const QFont& buttonFont)
{
    const Rect& button = state.layout.m_rcButton;
    const int difficulty = state.flags.m_nDifficulty;
    drawEllipse(painter, button, kBluePen, kSkyBlueBrush);
    if (difficulty == kXtra)
        drawEllipse(painter, button, kRedPen, kPinkBrush);
    drawText(painter, buttonFont, kBlackText, button, kCentredLine, toQString(difficultyLabel(difficulty)));
}

void drawShortHelp(QPainter& painter, const GameState& state, const QFont& buttonFont)
{
    drawText(painter, buttonFont, kShortHelpText, state.layout.m_rcShortHelp, kWordBreak,
             toQString(state.texts.m_strShortHelp));
}

void drawLoadMessage(QPainter& painter, const GameState& state, const QFont& buttonFont, const QString& message,
                     const QString& detail)
{
    const Rect& area = state.layout.m_rcShortHelp;
    painter.fillRect(toQRect(area), toQColor(kWhiteBrush));
    drawText(painter, buttonFont, kShortHelpText, area, kCentredLine, message);
    if (detail.isEmpty())
        return;
    // Below the message, which keeps its place in the middle of the strip, in a lighter, smaller
    // type so that two or three lines fit.
    QFont detailFont = buttonFont;
    detailFont.setBold(false);
    detailFont.setPixelSize(std::max(9, buttonFont.pixelSize() * 3 / 4));
    const int gap = QFontMetrics(buttonFont).lineSpacing() * 3 / 4;
    const Rect below{area.left, area.top + area.height() / 2 + gap, area.right, area.bottom};
    drawText(painter, detailFont, kShortHelpText, below, Qt::TextWordWrap | Qt::AlignHCenter | Qt::AlignTop, detail);
}

void fillClient(QPainter& painter, const GameState& state, Colour colour)
{
    painter.fillRect(toQRect(state.layout.m_rcClient), toQColor(colour));
}

} // namespace tamri
