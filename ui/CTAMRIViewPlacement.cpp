// The view's size: where the game sits in the window, its layout, its canvas and the paint.
#include "ui/CTAMRIView.h"

#include "opening/OpenedPicture.h"
#include "picture/SampleFit.h"
#include "puzzle/Layout.h"
#include "puzzle/LayoutTable.h"
#include "puzzle/Pause.h"
#include "puzzle/PlayAids.h"
#include "ui/BoardOverlays.h"
#include "ui/DrawingTypes.h"
#include "ui/Fonts.h"
#include "ui/Messages.h"
#include "ui/PictureMessages.h"
#include "ui/QtTextMeasurer.h"

#include <QPainter>
#include <QTimer>

namespace tamri {

const char* const CTAMRIView::kWindowTooSmallMessage =
    QT_TRANSLATE_NOOP("tamri::CTAMRIView", "The window is too small for the game. Make it larger to go on playing.");

bool CTAMRIView::placeAndLayOut()
{
    const Size client{width(), height()};
    std::optional<GamePlacement> placed = placeGame(client);
    if (!layoutDone() && !m_anyWindowSize) {
        // At start in a window of a fixed size, the game runs in it as it is, or says why not.
        const LayoutOutcome outcome = client.cx < kMinClientWidth || client.cy < kMinClientHeight
                                          ? LayoutOutcome::ScreenTooSmall
                                          : findLayoutRow(client.cx, client.cy) ? LayoutOutcome::Ready
                                                                                : LayoutOutcome::NoLayoutRow;
        if (outcome != LayoutOutcome::Ready) {
            m_quitting = true;
            showMessage(this, toQString(abortMessage(outcome)), [this] { m_quit(0); });
            return false;
        }
        placed = GamePlacement{client, 1, Point{0, 0}};
    }
    if (!placed) {
        // Too small to play in: said until the window is made larger; nothing of the game ends.
        m_placement.reset();
        describeForScreenReaders();
        update();
        return false;
    }
    // The help font is fitted to the instructions in the language they are shown in.
    if (!layoutDone())
        setRunTexts(m_state);
    QtTextMeasurer measurer;
    const Size area = placed->area;
    const LayoutResult result = layoutStep(m_state.screen, Rect{0, 0, area.cx, area.cy}, measurer, bestSampleSize);
    if (result.outcome != LayoutOutcome::Ready)
        return false;
    if (result.relaid || placed != m_placement || m_canvas.isNull()) {
        // The layout and the picture are in the game's pixels, the unit the table was made in;
        // the canvas has the screen's.
        m_placement = placed;
        m_canvas.create(QSize(area.cx, area.cy), placed->factor, devicePixelRatioF());
        makeFonts();
        if (result.relaid)
            fitPictureAgain();
    }
    return true;
}

void CTAMRIView::fitPictureAgain()
{
    // A picture in play is fitted anew for the area from what was read of it, never from the file
    // again; the position of play is in cells, so the board is a fresh fit with the same shifts.
    const GameCourse& course = m_state.position.course;
    const bool inPlay = course.m_bPreviewTimer || (course.m_bGameOn && !isRefused(m_state.ui.flags.m_nLoadStatus));
    if (!inPlay || !m_picture)
        return;
    if (const std::shared_ptr<const ScreenImage> image = fitAgain(*m_picture, pictureArea()))
        m_canvas.setPicture(image->pixels, image->width, image->height);
}

void CTAMRIView::relayOut()
{
    const bool wasPlaced = m_placement.has_value();
    const std::optional<GamePlacement> before = m_placement;
    if (!placeAndLayOut())
        return;
    if (wasPlaced && m_placement == before)
        return;
    redrawAsIs();
    if (m_ending.boxShown())
        m_ending.centreBox();
}

void CTAMRIView::redrawAsIs(bool asShown)
{
    // Each screen draws its own strip; as shown, the board's cells over it stay as they are.
    if (!asShown) {
        CanvasPainter painter(m_canvas);
        drawShortHelp(painter, m_state, m_fonts.button, m_colours);
    }
    const GameCourse& course = m_state.position.course;
    const bool messageAlone = m_state.screen.message && !asShown;
    if (messageAlone) {
        CanvasPainter painter(m_canvas);
        drawPictureMessage(painter, m_state, m_fonts.button, m_colours, *m_state.screen.message);
    } else if (course.m_bPreviewTimer) {
        showPreview();
    } else if (m_state.ui.flags.m_bHelpShown) {
        drawInstructionsNow(!course.m_bGameOn);
    } else if (course.m_bGameOn && asShown) {
        repaintAroundBoard();
    } else if (course.m_bGameOn) {
        showBoard(true);
    } else {
        CanvasPainter painter(m_canvas);
        fillClient(painter, m_state, m_colours.message);
    }
    if (m_state.screen.message && asShown) {
        CanvasPainter painter(m_canvas);
        drawPictureMessage(painter, m_state, m_fonts.button, m_colours, *m_state.screen.message);
    }
    if (m_state.ui.aids.peeking)
        m_canvas.startPeek(toQSize(pictureArea()));
    describeForScreenReaders();
    update();
}

void CTAMRIView::makeFonts()
{
    m_fonts.help = fontWithCellHeight(kTextFamily, true, m_state.screen.layout.m_nHelpFontHeight);
    m_fonts.pageTwo = fontWithCellHeight(kTextFamily, true, m_state.screen.layout.m_nPageTwoFontHeight);
    m_fonts.button = fontWithCellHeight(kTextFamily, true, buttonFontHeight(m_state.screen.layout));
}

void CTAMRIView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (!m_placement || m_canvas.isNull()) {
        drawWindowTooSmall(painter);
        return;
    }
    const QRect game(toQPoint(m_placement->origin), m_canvas.image().deviceIndependentSize().toSize());
    if (game != rect()) {
        // Around the game: the page's background.
        const QRegion around = QRegion(rect()).subtracted(game);
        for (const QRect& part : around)
            painter.fillRect(part, toQColor(m_colours.page));
    }
    painter.drawImage(game.topLeft(), m_canvas.shown());
    painter.translate(game.topLeft());
    painter.scale(m_placement->factor, m_placement->factor);
    if (const HintState& hint = m_state.ui.aids.hint; hint.move && boardInPlay(m_state))
        drawHint(painter, m_state.screen.board, *hint.move, hint.level >= 2, m_colours);
    if (m_state.ui.aids.litMove)
        drawMoveHighlight(painter, m_state.screen.board, *m_state.ui.aids.litMove, m_colours);
    if (keyboardCellShown(m_state))
        drawKeyboardCursor(painter, m_state.screen.board, m_state.ui.aids.cursorCell, m_colours);
    if (gamePaused(m_state.position))
        drawPauseBanner(painter, m_state, m_fonts.button, m_colours);
    // The board that closed the game is now on its way to the screen: the gong and the box may
    // follow, once this paint has been handed to the window system.
    if (m_pendingEnding)
        QTimer::singleShot(0, this, &CTAMRIView::runPendingEnding);
}

void CTAMRIView::drawWindowTooSmall(QPainter& painter)
{
    painter.fillRect(rect(), layoutDone() ? toQColor(m_colours.page) : toQColor(m_colours.message));
    if (!layoutDone())
        return;
    QFont font = m_fonts.button;
    painter.setFont(font);
    painter.setPen(toQColor(m_colours.shortHelp));
    painter.drawText(rect().adjusted(10, 10, -10, -10), Qt::AlignCenter | Qt::TextWordWrap, tr(kWindowTooSmallMessage));
}

void CTAMRIView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // The game follows the window: laid out anew for its size, with the game going on.
    if (layoutDone())
        relayOut();
}

} // namespace tamri
