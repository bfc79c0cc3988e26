#include "ui/ScreenDrawing.h"

#include "puzzle/Difficulty.h"
#include "puzzle/Pause.h"
#include "ui/DrawingTypes.h"

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>
#include <cmath>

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

// The smallest type a text is drawn in when it is made smaller to fit its place.
constexpr int kSmallestTextPixels = 8;

// The room across the button at the height of a label's line, inside the outline.
int labelRoom(const Rect& button, const QFont& font)
{
    const double radius = button.width() / 2.0;
    const double half = QFontMetrics(font).height() / 2.0;
    return static_cast<int>(2 * std::sqrt(std::max(0.0, radius * radius - half * half))) - 2;
}

} // namespace

QFont fontFittingLine(const QFont& font, const QString& text, int width)
{
    QFont fitted = font;
    while (QFontMetrics(fitted).horizontalAdvance(text) > width && fitted.pixelSize() > kSmallestTextPixels)
        fitted.setPixelSize(fitted.pixelSize() - 1);
    return fitted;
}

QFont difficultyLabelFont(const GameState& state, const QFont& buttonFont, const QString& label)
{
    return fontFittingLine(buttonFont, label, labelRoom(state.screen.layout.m_rcButton, buttonFont));
}

void drawInstructions(QPainter& painter, const GameState& state, const ViewFonts& fonts, const ThemeColours& colours,
                      bool withButton)
{
    const LayoutState& layout = state.screen.layout;
    fillClient(painter, state, colours.page);
    const bool pageTwo = state.ui.flags.m_nHelpPage == 1;
    drawText(painter, pageTwo ? fonts.pageTwo : fonts.help, colours.bodyText, layout.m_rcHelpText, kWordBreak,
             toQString(state.screen.texts.m_strHelp[pageTwo ? 1 : 0]));
    drawText(painter, fonts.help, colours.shortHelp, layout.m_rcShortHelp, kWordBreak,
             toQString(state.screen.texts.m_strShortHelp));
    if (withButton)
        drawDifficultyButton(painter, state, fonts.button, colours);
}

void drawDifficultyButton(QPainter& painter, const GameState& state, const QFont& buttonFont,
                          const ThemeColours& colours)
{
    const Rect& button = state.screen.layout.m_rcButton;
    const int difficulty = state.ui.flags.m_nDifficulty;
    drawEllipse(painter, button, colours.buttonOutline, colours.buttonFace);
    if (difficulty == kXtra)
        drawEllipse(painter, button, colours.buttonOutlineXtra, colours.buttonFaceXtra);
    const QString label = toQString(difficultyLabel(difficulty));
    drawText(painter, difficultyLabelFont(state, buttonFont, label), colours.bodyText, button, kCentredLine, label);
}

void drawShortHelp(QPainter& painter, const GameState& state, const QFont& buttonFont, const ThemeColours& colours)
{
    drawText(painter, buttonFont, colours.shortHelp, state.screen.layout.m_rcShortHelp, kWordBreak,
             toQString(state.screen.texts.m_strShortHelp));
}

void drawLoadMessage(QPainter& painter, const GameState& state, const QFont& buttonFont, const ThemeColours& colours,
                     const QString& message, const QString& detail)
{
    const Rect& area = state.screen.layout.m_rcShortHelp;
    painter.fillRect(toQRect(area), toQColor(colours.message));
    drawText(painter, fontFittingLine(buttonFont, message, area.width()), colours.shortHelp, area, kCentredLine,
             message);
    if (detail.isEmpty())
        return;
    const LoadMessageDetail below = loadMessageDetail(state, buttonFont, detail);
    drawText(painter, below.font, colours.shortHelp, below.box, kDetailFlags, detail);
}

LoadMessageDetail loadMessageDetail(const GameState& state, const QFont& buttonFont, const QString& detail)
{
    // Below the message, which keeps its place in the middle of the strip, in a lighter, smaller
    // type so that two or three lines fit; a longer text, as a translation may be, smaller still.
    const Rect& area = state.screen.layout.m_rcShortHelp;
    QFont detailFont = buttonFont;
    detailFont.setBold(false);
    detailFont.setPixelSize(std::max(9, buttonFont.pixelSize() * 3 / 4));
    const int gap = QFontMetrics(buttonFont).lineSpacing() * 3 / 4;
    const Rect box{area.left, area.top + area.height() / 2 + gap, area.right, area.bottom};
    while (QFontMetrics(detailFont).boundingRect(toQRect(box), kDetailFlags, detail).height() > box.height() &&
           detailFont.pixelSize() > kSmallestTextPixels)
        detailFont.setPixelSize(detailFont.pixelSize() - 1);
    return {detailFont, box};
}

void drawPauseBanner(QPainter& painter, const GameState& state, const QFont& buttonFont, const ThemeColours& colours)
{
    const Rect& client = state.screen.layout.m_rcClient;
    const int height = QFontMetrics(buttonFont).lineSpacing() * 4;
    const int top = (client.top + client.bottom - height) / 2;
    const QRect band(client.left, top, client.width(), height);
    QColor ground = toQColor(colours.message);
    ground.setAlpha(235);
    painter.fillRect(band, ground);
    const Rect text{band.left() + 16, band.top(), band.right() - 16, band.bottom()};
    drawText(painter, buttonFont, colours.shortHelp, text, Qt::AlignCenter | Qt::TextWordWrap,
             QString::fromStdString(pausedText()));
}

void fillClient(QPainter& painter, const GameState& state, Colour colour)
{
    painter.fillRect(toQRect(state.screen.layout.m_rcClient), toQColor(colour));
}

void drawPageAroundBoard(QPainter& painter, const GameState& state, const ThemeColours& colours)
{
    fillClient(painter, state, colours.page);
    painter.fillRect(toQRect(state.screen.layout.m_rcShortHelp), toQColor(colours.message));
}

} // namespace tamri
