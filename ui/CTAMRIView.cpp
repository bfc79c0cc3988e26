#include "ui/CTAMRIView.h"

#include "picture/CTAMRIDoc.h"
#include "puzzle/Keys.h"
#include "puzzle/Layout.h"
#include "puzzle/Mouse.h"
#include "puzzle/Palette.h"
#include "puzzle/Play.h"
#include "puzzle/PlayAids.h"
#include "puzzle/ScreenDescription.h"
#include "puzzle/Screens.h"
#include "puzzle/Summary.h"
#include "puzzle/TitleText.h"
#include "ui/BoardOverlays.h"
#include "ui/CSummaryDlg.h"
#include "ui/DrawingTypes.h"
#include "ui/Fonts.h"
#include "ui/Messages.h"
#include "ui/PictureFormats.h"
#include "ui/Printing.h"
#include "ui/QtTextMeasurer.h"
#include "ui/RefusalDetails.h"
#include "ui/SoundPlayer.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QPrintDialog>
#include <QPrinter>

#include <algorithm>
#include <cmath>

namespace tamri {
namespace {

constexpr int kPreviewMs = 3000;
// A hidden or covered window may never paint: the ending then starts without waiting further.
constexpr int kEndingFallbackMs = 250;

const QString kWrongExtension = QStringLiteral(
    "The file you selected does not have the .bmp extension. Select a file with the correct extension and try again.");
const QString kTooBig = QStringLiteral(
    "The image you want is too big. Select a smaller image or set your display to a larger size and try again.");
const QString kTooSmall = QStringLiteral(
    "The image you want is too small. Select a bigger image or set your display to a smaller size and try again.");

GameKey gameKeyOf(int key)
{
    switch (key) {
    case Qt::Key_F1:
        return GameKey::F1;
    case Qt::Key_PageUp:
        return GameKey::PageUp;
    case Qt::Key_PageDown:
        return GameKey::PageDown;
    case Qt::Key_Space:
        return GameKey::Space;
    case Qt::Key_F2:
        return GameKey::F2;
    case Qt::Key_End:
        return GameKey::End;
    case Qt::Key_Escape:
        return GameKey::Escape;
    default:
        return GameKey::Other;
    }
}

} // namespace

const QString CTAMRIView::kSizeOutOfRangeMessage = QStringLiteral(
    "This picture's size is outside what the game reads: 50 to 4800 pixels wide and 40 to 4000 high.");

CTAMRIView::CTAMRIView(CTAMRIDoc& doc, CSummaryDlg& summary, SoundPlayer& sound, const Clock& clock,
                       std::uint32_t seed, QWidget* parent)
    : QWidget(parent)
    , m_doc(doc)
    , m_summary(summary)
    , m_sound(sound)
    , m_clock(clock)
    , m_random(seed)
    , m_state(newGameState(clock.now()))
    , m_quit([](int status) { QCoreApplication::exit(status); })
{
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
    m_previewTimer.setSingleShot(true);
    connect(&m_previewTimer, &QTimer::timeout, this, [this] { OnTimer(1); });
    m_endingFallback.setSingleShot(true);
    connect(&m_endingFallback, &QTimer::timeout, this, &CTAMRIView::runPendingEnding);
}

void CTAMRIView::OnDraw()
{
    if (m_quitting)
        return;
    LayoutState& layout = m_state.layout;
    layout.m_rcClient = Rect{0, 0, width(), height()};
    m_state.counters.m_timePaint = m_clock.now();
    refreshTitle(m_state.texts, localDateText(m_state.counters.m_timePaint));
    showTitle();

    if (!runLayout())
        return;
    m_state.flags.m_nLoadStatus = m_doc.m_nLoadStatus;
    {
        QPainter painter(&m_canvas);
        drawShortHelp(painter, m_state, m_fonts.button);
    }
    chooseScreen();
    describeForScreenReaders();
    update();
}

bool CTAMRIView::runLayout()
{
    const bool first = !m_state.layout.m_bLayoutDone;
    QtTextMeasurer measurer;
    const LayoutResult result = layoutStep(m_state, m_state.layout.m_rcClient, measurer);
    switch (result.outcome) {
    case LayoutOutcome::Ready:
        m_doc.m_nScreenWidth = result.pictureScreen.cx;
        m_doc.m_nScreenHeight = result.pictureScreen.cy;
        if (first) {
            // The layout and the picture are in logical pixels, the unit the table was made in,
            // so the game keeps its proportions on every screen. The canvas has the screen's own
            // resolution: text and the button are drawn sharp, and each picture pixel becomes a
            // block of device pixels, never smoothed.
            m_scale = std::max(1, static_cast<int>(std::ceil(devicePixelRatioF())));
            m_canvas = QImage(width() * m_scale, height() * m_scale, QImage::Format_RGB32);
            m_canvas.setDevicePixelRatio(m_scale);
            m_canvas.fill(Qt::white);
            makeFonts();
        }
        return true;
    case LayoutOutcome::ScreenTooSmall:
    case LayoutOutcome::NoLayoutRow:
        m_quitting = true;
        showMessage(this, toQString(abortMessage(result.outcome)));
        m_quit(0);
        return false;
    case LayoutOutcome::ClientChanged:
        m_quitting = true;
        m_quit(0);
        return false;
    }
    return false;
}

void CTAMRIView::makeFonts()
{
    m_fonts.help = fontWithCellHeight(kTextFamily, true, m_state.layout.m_nHelpFontHeight);
    m_fonts.button = fontWithCellHeight(kTextFamily, true, buttonFontHeight(m_state.layout));
}

void CTAMRIView::chooseScreen()
{
    const QString path = QString::fromStdString(m_doc.GetPathName());
    const PictureNews news{m_doc.m_bNewPicture, m_doc.m_nLoadStatus, isReadExtension(path)};
    const Screen screen = tamri::chooseScreen(news, m_state.flags.m_bGameOn);
    if (takesPictureUp(screen))
        m_doc.m_bNewPicture = false;
    const QString fileName = QFileInfo(path).fileName();
    const Size gameArea{m_doc.m_nScreenWidth, m_doc.m_nScreenHeight};
    const auto message = [this](const QString& text, const QString& detail) {
        QPainter painter(&m_canvas);
        drawLoadMessage(painter, m_state, m_fonts.button, text, detail);
    };
    switch (screen) {
    case Screen::WrongExtension:
        message(kWrongExtension, wrongExtensionDetail(fileName));
        break;
    case Screen::TooBig:
        message(kTooBig, sizeRefusalDetail(fileName, true, gameArea, m_doc.m_bCropWouldFit));
        break;
    case Screen::TooSmall:
        message(kTooSmall, m_doc.m_tooSmallToPlay
                               ? tooSmallToPlayDetail(fileName)
                               : sizeRefusalDetail(fileName, false, gameArea, m_doc.m_bCropWouldFit));
        break;
    case Screen::SizeOutOfRange:
        message(kSizeOutOfRangeMessage, sizeOutOfRangeDetail(fileName));
        break;
    case Screen::NewGame:
        startNewGame();
        break;
    case Screen::Board:
        showBoard(m_state.flags.m_bHelpShown);
        break;
    case Screen::HomePage:
        drawInstructionsNow(true);
        break;
    }
}

void CTAMRIView::startNewGame()
{
    // Converted once per picture; every later paint copies these values unchanged.
    m_picture.resize(m_doc.m_arrPixels.size());
    std::transform(m_doc.m_arrPixels.begin(), m_doc.m_arrPixels.end(), m_picture.begin(), toScreenPixel);
    m_pictureWidth = m_doc.m_nWidth;
    m_pictureHeight = m_doc.m_nHeight;

    {
        QPainter painter(&m_canvas);
        painter.fillRect(toQRect(m_state.layout.m_rcShortHelp), toQColor(kWhiteBrush));
    }
    startPreview(m_state, m_random, paintTarget(), m_doc.GetPathName());
    showTitle();
    m_previewTimer.start(kPreviewMs);
}

PaintTarget CTAMRIView::paintTarget()
{
    PaintTarget target;
    if (m_canvas.isNull())
        return target;
    // Pixels go no further than the document's screen size, nor beyond the canvas.
    target.surface.pixels = reinterpret_cast<std::uint32_t*>(m_canvas.bits());
    target.surface.width = std::min(m_canvas.width() / m_scale, m_doc.m_nScreenWidth);
    target.surface.height = std::min(m_canvas.height() / m_scale, m_doc.m_nScreenHeight);
    target.surface.stride = static_cast<int>(m_canvas.bytesPerLine() / 4);
    target.surface.scale = m_scale;
    if (static_cast<std::size_t>(m_pictureWidth) * static_cast<std::size_t>(m_pictureHeight) <= m_picture.size())
        target.picture = PictureView{m_picture.data(), m_pictureWidth, m_pictureHeight};
    return target;
}

void CTAMRIView::OnTimer(int id)
{
    if (id != 1)
        return;
    m_previewTimer.stop();
    if (onPreviewTick(m_state, m_random, paintTarget(), m_clock.now())) {
        m_doc.m_bNewPicture = false;
        describeForScreenReaders();
        update();
    }
}

void CTAMRIView::showBoard(bool overInstructions)
{
    if (overInstructions && m_state.flags.m_nLoadStatus == 0) {
        // Beyond the picture, what a game started from the home page shows there: the page's
        // background without its text, and the short help's strip whitened by the preview.
        QPainter painter(&m_canvas);
        fillClient(painter, m_state, kCreamBrush);
        painter.fillRect(toQRect(m_state.layout.m_rcShortHelp), toQColor(kWhiteBrush));
    }
    if (repaintBoard(m_state, paintTarget(), overInstructions)) {
        m_doc.m_bNewPicture = false;
        update();
    }
}

void CTAMRIView::showMove(const StripeMove& move)
{
    paintStripe(paintTarget(), m_state.board, move.stripe);
    update();
}

void CTAMRIView::scheduleEnding(EndingOutcome ending)
{
    m_pendingEnding = std::move(ending);
    update();
    m_endingFallback.start(kEndingFallbackMs);
}

void CTAMRIView::runPendingEnding()
{
    if (!m_pendingEnding || m_awaitingRecords)
        return;
    m_endingFallback.stop();
    const auto present = [this] {
        EndingOutcome ending = std::move(*m_pendingEnding);
        m_pendingEnding.reset();
        presentEnding(ending, *this);
        OnDraw();
    };
    if (!m_recorder) {
        present();
        return;
    }
    // The ending stays pending, and input ignored, until the records have answered.
    m_awaitingRecords = true;
    m_recorder->record(m_pendingEnding->game, [this, view = QPointer<CTAMRIView>(this), present](PictureBests bests) {
        if (!view)
            return;
        m_awaitingRecords = false;
        appendBestLine(m_pendingEnding->summary, m_pendingEnding->game.difficulty, bests);
        m_state.texts.m_strSummary = m_pendingEnding->summary;
        present();
    });
}

void CTAMRIView::drawInstructionsNow(bool withButton)
{
    QPainter painter(&m_canvas);
    drawInstructions(painter, m_state, m_fonts, withButton);
    m_state.flags.m_bHelpShown = true;
}

void CTAMRIView::showTitle()
{
    setWindowTitle(m_state.texts.m_strTitle);
}

void CTAMRIView::showSummaryBox()
{
    m_summary.DoModal();
    OnDraw();
}

void CTAMRIView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (m_canvas.isNull())
        painter.fillRect(rect(), Qt::white);
    else
        painter.drawImage(0, 0, m_state.aids.m_bPeeking ? m_peekCanvas : m_canvas);
    if (m_highlight)
        drawMoveHighlight(painter, m_state.board, *m_highlight);
    if (keyboardCellShown(m_state))
        drawKeyboardCursor(painter, m_state.board, m_state.aids.m_cellCursor);
    // The board that closed the game is now on its way to the screen: the gong and the box may
    // follow, once this paint has been handed to the window system.
    if (m_pendingEnding)
        QTimer::singleShot(0, this, &CTAMRIView::runPendingEnding);
}

void CTAMRIView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // The layout is frozen: a real change of the game area afterwards ends the game.
    if (layoutDone() && toQRect(m_state.layout.m_rcLayout) != rect())
        OnDraw();
}

void CTAMRIView::mousePressEvent(QMouseEvent* event)
{
    if (!layoutDone() || m_pendingEnding)
        return;
    if (event->button() == Qt::RightButton) {
        beginPeek();
        return;
    }
    if (event->button() != Qt::LeftButton)
        return;
    const QPoint at = event->position().toPoint();
    if (onPress(m_state, Point{at.x(), at.y()}) != PressResult::ButtonClicked)
        return;
    showDifficultyStep();
}

void CTAMRIView::repaintButton()
{
    QPainter painter(&m_canvas);
    drawDifficultyButton(painter, m_state, m_fonts.button);
    update();
}

void CTAMRIView::showDifficultyStep()
{
    repaintButton();
    showTitle();
    describeForScreenReaders();
    Q_EMIT difficultyChanged(m_state.flags.m_nDifficulty);
}

void CTAMRIView::forgetPictureName()
{
    forgetFileName(m_state.texts);
    showTitle();
}

void CTAMRIView::setDifficulty(int difficulty)
{
    for (int step = 0; step < 4 && m_state.flags.m_nDifficulty != difficulty; ++step)
        stepDifficulty(m_state);
    if (layoutDone() && m_state.flags.m_bHelpShown && !m_state.flags.m_bGameOn)
        repaintButton();
}

void CTAMRIView::mouseMoveEvent(QMouseEvent* event)
{
    if (!(event->buttons() & Qt::LeftButton) || !layoutDone() || m_pendingEnding)
        return;
    const QPoint at = event->position().toPoint();
    const std::optional<StripeMove> move = pendingMove(m_state, Point{at.x(), at.y()});
    if (move != m_highlight) {
        m_highlight = move;
        update();
    }
}

void CTAMRIView::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::RightButton) {
        finishPeek();
        return;
    }
    if (event->button() != Qt::LeftButton)
        return;
    if (m_highlight) {
        m_highlight.reset();
        update();
    }
    if (!layoutDone() || m_pendingEnding)
        return;
    const QPoint at = event->position().toPoint();
    playOutcome(onRelease(m_state, Point{at.x(), at.y()}));
}

void CTAMRIView::playOutcome(const ReleaseOutcome& outcome)
{
    switch (outcome.result) {
    case ReleaseResult::Moved:
        showMove(outcome.move);
        describeForScreenReaders();
        break;
    case ReleaseResult::Solved:
        showMove(outcome.move);
        scheduleEnding(endGame(m_state, Ending::Done, m_clock));
        describeForScreenReaders();
        break;
    case ReleaseResult::Ignored:
    case ReleaseResult::NoMove:
        break;
    }
}

void CTAMRIView::beginPeek()
{
    if (!startPeek(m_state))
        return;
    // The whole picture as the preview showed it, over a copy: the board itself stays untouched.
    m_peekCanvas = m_canvas.copy();
    PaintTarget target = paintTarget();
    target.surface.pixels = reinterpret_cast<std::uint32_t*>(m_peekCanvas.bits());
    paintPreview(target);
    describeForScreenReaders();
    update();
}

void CTAMRIView::finishPeek()
{
    if (!endPeek(m_state))
        return;
    m_peekCanvas = QImage();
    describeForScreenReaders();
    update();
}

bool CTAMRIView::handlePlayKey(QKeyEvent* event)
{
    if (event->modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier))
        return false;
    const auto step = [this](CursorStep direction) {
        if (moveCursor(m_state, direction))
            update();
        return true;
    };
    const auto turn = [this](StripeTurn way) {
        playOutcome(turnAtCursor(m_state, way));
        update();
        return true;
    };
    switch (event->key()) {
    case Qt::Key_Left:
        return step(CursorStep::Left);
    case Qt::Key_Right:
        return step(CursorStep::Right);
    case Qt::Key_Up:
        return step(CursorStep::Up);
    case Qt::Key_Down:
        return step(CursorStep::Down);
    case Qt::Key_Q:
        return turn(StripeTurn::RowToUpperLeft);
    case Qt::Key_C:
        return turn(StripeTurn::RowToLowerRight);
    case Qt::Key_Z:
        return turn(StripeTurn::ColumnToLowerLeft);
    case Qt::Key_E:
        return turn(StripeTurn::ColumnToUpperRight);
    case Qt::Key_P:
        if (!event->isAutoRepeat())
            beginPeek();
        return true;
    case Qt::Key_D:
        if (stepDifficultyByKey(m_state))
            showDifficultyStep();
        return true;
    default:
        return false;
    }
}

void CTAMRIView::keyReleaseEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_P && !event->isAutoRepeat())
        finishPeek();
    else
        QWidget::keyReleaseEvent(event);
}

void CTAMRIView::describeForScreenReaders()
{
    const ScreenDescription screen = describeScreen(m_state);
    setAccessibleName(toQString(screen.name));
    setAccessibleDescription(toQString(screen.description));
}

void CTAMRIView::mouseDoubleClickEvent(QMouseEvent* event)
{
    // Takes the place of the second press, as the platform has always delivered it.
    if (event->button() == Qt::LeftButton && !m_pendingEnding)
        onDoubleClick(m_state);
}

void CTAMRIView::keyPressEvent(QKeyEvent* event)
{
    if (layoutDone() && !m_pendingEnding && handlePlayKey(event))
        return;
    const GameKey key = gameKeyOf(event->key());
    if (key == GameKey::Other) {
        QWidget::keyPressEvent(event);
        return;
    }
    if (!layoutDone() || m_pendingEnding)
        return;
    KeyOutcome outcome = onKey(m_state, key, m_clock);
    switch (outcome.action) {
    case KeyAction::None:
        return;
    case KeyAction::ShowInstructions:
        drawInstructionsNow(outcome.withButton);
        break;
    case KeyAction::ShowBoard:
        showBoard(true);
        break;
    case KeyAction::ClearToWhite: {
        QPainter painter(&m_canvas);
        fillClient(painter, m_state, kWhiteBrush);
        break;
    }
    case KeyAction::ShowSummaryAgain:
        // A modal box is no work for a key handler: it opens once the key has been handled.
        QTimer::singleShot(0, this, &CTAMRIView::showSummaryBox);
        return;
    case KeyAction::QuitGame:
        scheduleEnding(std::move(outcome.ending));
        describeForScreenReaders();
        return;
    case KeyAction::DismissRefusal:
        m_doc.m_nLoadStatus = LoadStatus::kAccepted;
        m_doc.m_bNewPicture = false;
        OnDraw();
        return;
    }
    describeForScreenReaders();
    update();
}

void CTAMRIView::OnFilePrint()
{
    QPrinter printer;
    QPrintDialog dialog(&printer, this);
    dialog.setWindowTitle(QStringLiteral("Print"));
    if (dialog.exec() == QDialog::Accepted && !printInstructions(printer, m_state.texts))
        showMessage(this, QStringLiteral("The instructions could not be printed."));
    OnDraw();
}

void CTAMRIView::playSound(int soundId)
{
    if (m_soundOn)
        m_sound.play(soundId);
}

void CTAMRIView::setDocumentPathName(std::string_view pathName)
{
    m_doc.SetPathName(std::string(pathName));
}

void CTAMRIView::setWindowTitle(std::string_view title)
{
    window()->setWindowTitle(toQString(title));
}

void CTAMRIView::showSummary(std::string_view text)
{
    m_summary.m_strText = toQString(text);
    m_summary.DoModal();
}

} // namespace tamri
