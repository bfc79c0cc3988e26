#include "ui/CTAMRIView.h"

#include "picture/CTAMRIDoc.h"
#include "puzzle/DifficultyChoice.h"
#include "puzzle/LayoutTable.h"
#include "puzzle/Layout.h"
#include "puzzle/Palette.h"
#include "puzzle/Play.h"
#include "puzzle/PlayAids.h"
#include "puzzle/ScreenDescription.h"
#include "puzzle/Screens.h"
#include "puzzle/TitleText.h"
#include "ui/BoardOverlays.h"
#include "ui/CSummaryDlg.h"
#include "ui/DrawingTypes.h"
#include "ui/Fonts.h"
#include "ui/InputMap.h"
#include "ui/Messages.h"
#include "ui/PictureFormats.h"
#include "ui/PictureSource.h"
#include "ui/QtTextMeasurer.h"
#include "ui/RefusalDetails.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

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
const QString kWindowTooSmall =
    QStringLiteral("The window is too small for the game. Make it larger to go on playing.");

} // namespace

const QString CTAMRIView::kSizeOutOfRangeMessage = QStringLiteral(
    "This picture's size is outside what the game reads: 50 to 4800 pixels wide and 40 to 4000 high.");

CTAMRIView::CTAMRIView(CTAMRIDoc& doc, CSummaryDlg& summary, SoundPlayer& sound, const Clock& clock,
                       std::uint32_t seed, QWidget* parent)
    : QWidget(parent)
    , m_doc(doc)
    , m_clock(clock)
    , m_random(seed)
    , m_state(newGameState(clock.now()))
    , m_ending(doc, sound, summary, *this)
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
    m_state.counters.m_timePaint = m_clock.now();
    refreshTitle(m_state.texts, localDateText(m_state.counters.m_timePaint));
    showTitle();

    if (!placeAndLayOut())
        return;
    m_state.flags.m_nLoadStatus = m_doc.loadStatus();
    {
        CanvasPainter painter(m_canvas);
        drawShortHelp(painter, m_state, m_fonts.button);
    }
    chooseScreen();
    describeForScreenReaders();
    update();
}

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
    QtTextMeasurer measurer;
    const Size area = placed->area;
    const LayoutResult result = layoutStep(m_state, Rect{0, 0, area.cx, area.cy}, measurer);
    if (result.outcome != LayoutOutcome::Ready)
        return false;
    m_doc.setScreenSize(result.pictureScreen.cx, result.pictureScreen.cy);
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
    const Flags& flags = m_state.flags;
    const bool inPlay = flags.m_bPreviewTimer || (flags.m_bGameOn && !isRefused(flags.m_nLoadStatus));
    if (!inPlay || !m_source || !m_source->refit(m_doc))
        return;
    m_canvas.setPicture(m_doc.pixels(), m_doc.width(), m_doc.height());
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

void CTAMRIView::redrawAsIs()
{
    {
        CanvasPainter painter(m_canvas);
        drawShortHelp(painter, m_state, m_fonts.button);
    }
    const Flags& flags = m_state.flags;
    if (m_message) {
        drawMessage(*m_message);
    } else if (flags.m_bPreviewTimer) {
        {
            CanvasPainter painter(m_canvas);
            painter.fillRect(toQRect(m_state.layout.m_rcShortHelp), toQColor(kWhiteBrush));
        }
        paintPreview(paintTarget());
    } else if (flags.m_bHelpShown) {
        drawInstructionsNow(!flags.m_bGameOn);
    } else if (flags.m_bGameOn) {
        showBoard(true);
    } else {
        CanvasPainter painter(m_canvas);
        fillClient(painter, m_state, kWhiteBrush);
    }
    if (m_state.aids.peeking)
        m_canvas.startPeek(pictureArea());
    describeForScreenReaders();
    update();
}

void CTAMRIView::makeFonts()
{
    m_fonts.help = fontWithCellHeight(kTextFamily, true, m_state.layout.m_nHelpFontHeight);
    m_fonts.button = fontWithCellHeight(kTextFamily, true, buttonFontHeight(m_state.layout));
}

QSize CTAMRIView::pictureArea() const
{
    return QSize(m_doc.screenWidth(), m_doc.screenHeight());
}

void CTAMRIView::chooseScreen()
{
    const PictureNews news = m_doc.news();
    const Screen screen =
        tamri::chooseScreen(news, isReadExtension(QString::fromStdString(news.path)), m_state.flags.m_bGameOn);
    if (takesPictureUp(screen))
        m_doc.takePictureUp();
    m_message.reset();
    switch (screen) {
    case Screen::WrongExtension:
    case Screen::TooBig:
    case Screen::TooSmall:
    case Screen::SizeOutOfRange:
        m_message = screen;
        drawMessage(screen);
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

void CTAMRIView::drawMessage(Screen screen)
{
    const PictureNews news = m_doc.news();
    const QString fileName = QFileInfo(QString::fromStdString(news.path)).fileName();
    const Size gameArea{m_doc.screenWidth(), m_doc.screenHeight()};
    CanvasPainter painter(m_canvas);
    const auto message = [&](const QString& text, const QString& detail) {
        drawLoadMessage(painter, m_state, m_fonts.button, text, detail);
    };
    switch (screen) {
    case Screen::WrongExtension:
        message(kWrongExtension, wrongExtensionDetail(fileName));
        break;
    case Screen::TooBig:
        message(kTooBig, sizeRefusalDetail(fileName, true, gameArea, news.cropWouldFit));
        break;
    case Screen::TooSmall:
        message(kTooSmall, news.tooSmallToPlay ? tooSmallToPlayDetail(fileName)
                                               : sizeRefusalDetail(fileName, false, gameArea, news.cropWouldFit));
        break;
    case Screen::SizeOutOfRange:
        message(kSizeOutOfRangeMessage, sizeOutOfRangeDetail(fileName));
        break;
    default:
        break;
    }
}

void CTAMRIView::startNewGame()
{
    // Converted once per picture; every later paint copies these values unchanged.
    m_canvas.setPicture(m_doc.pixels(), m_doc.width(), m_doc.height());
    {
        CanvasPainter painter(m_canvas);
        painter.fillRect(toQRect(m_state.layout.m_rcShortHelp), toQColor(kWhiteBrush));
    }
    startPreview(m_state, m_random, paintTarget(), m_doc.GetPathName());
    showTitle();
    m_previewTimer.start(kPreviewMs);
}

PaintTarget CTAMRIView::paintTarget()
{
    return m_canvas.paintTarget(pictureArea());
}

void CTAMRIView::OnTimer(int id)
{
    if (id != 1)
        return;
    m_previewTimer.stop();
    if (onPreviewTick(m_state, m_random, paintTarget(), m_clock.now())) {
        m_message.reset();
        m_doc.takePictureUp();
        describeForScreenReaders();
        update();
    }
}

void CTAMRIView::showBoard(bool overInstructions)
{
    if (overInstructions && m_state.flags.m_nLoadStatus == LoadStatus::Accepted) {
        // Beyond the picture, what a game started from the home page shows there: the page's
        // background without its text, and the short help's strip whitened by the preview.
        CanvasPainter painter(m_canvas);
        fillClient(painter, m_state, kCreamBrush);
        painter.fillRect(toQRect(m_state.layout.m_rcShortHelp), toQColor(kWhiteBrush));
    }
    if (repaintBoard(m_state, paintTarget(), overInstructions)) {
        m_doc.takePictureUp();
        update();
    }
}

void CTAMRIView::play(const Input& input)
{
    // In a window too small to play in, only the end of a look is taken.
    if (!m_placement && input.kind != Input::Kind::PeekEnd)
        return;
    apply(dispatch(m_state, input, m_clock));
}

void CTAMRIView::apply(const InputOutcome& outcome)
{
    using Page = InputOutcome::Page;
    if (outcome.page != Page::Unchanged)
        m_message.reset();
    switch (outcome.page) {
    case Page::Unchanged:
        break;
    case Page::Instructions:
    case Page::InstructionsWithButton:
        drawInstructionsNow(outcome.page == Page::InstructionsWithButton);
        break;
    case Page::Board:
        showBoard(true);
        break;
    case Page::White: {
        CanvasPainter painter(m_canvas);
        fillClient(painter, m_state, kWhiteBrush);
        break;
    }
    case Page::Refreshed:
        m_doc.dismissRefusal();
        OnDraw();
        break;
    }
    if (outcome.turned)
        paintStripe(paintTarget(), m_state.board, outcome.turned->stripe);
    if (outcome.difficultyChanged) {
        repaintButton();
        showTitle();
        Q_EMIT difficultyChanged(m_state.flags.m_nDifficulty);
    }
    if (m_state.aids.peeking != m_canvas.peeking()) {
        if (m_state.aids.peeking)
            m_canvas.startPeek(pictureArea());
        else
            m_canvas.endPeek();
    }
    if (outcome.summaryAgain)
        // A box is no work for an input handler: it opens once the input has been handled.
        QTimer::singleShot(0, this, &CTAMRIView::showSummaryAgain);
    if (outcome.ending)
        scheduleEnding(*outcome.ending);
    if (outcome.describe)
        describeForScreenReaders();
    update();
}

void CTAMRIView::scheduleEnding(EndingOutcome ending)
{
    m_pendingEnding = std::move(ending);
    m_state.summaryUnderWay = true;
    update();
    m_endingFallback.start(kEndingFallbackMs);
}

void CTAMRIView::runPendingEnding()
{
    if (!m_pendingEnding)
        return;
    m_endingFallback.stop();
    EndingOutcome ending = std::move(*m_pendingEnding);
    m_pendingEnding.reset();
    m_ending.start(
        std::move(ending), [this](const std::string& summary) { m_state.texts.m_strSummary = summary; },
        [this] { summaryClosed(); });
}

void CTAMRIView::showSummaryAgain()
{
    m_state.summaryUnderWay = true;
    m_ending.showAgain([this] { summaryClosed(); });
}

void CTAMRIView::summaryClosed()
{
    m_state.summaryUnderWay = false;
    OnDraw();
}

void CTAMRIView::drawInstructionsNow(bool withButton)
{
    CanvasPainter painter(m_canvas);
    drawInstructions(painter, m_state, m_fonts, withButton);
    m_state.flags.m_bHelpShown = true;
}

void CTAMRIView::showTitle()
{
    window()->setWindowTitle(toQString(m_state.texts.m_strTitle));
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
            painter.fillRect(part, toQColor(kCreamBrush));
    }
    painter.drawImage(game.topLeft(), m_canvas.shown());
    painter.translate(game.topLeft());
    painter.scale(m_placement->factor, m_placement->factor);
    if (m_state.aids.litMove)
        drawMoveHighlight(painter, m_state.board, *m_state.aids.litMove);
    if (keyboardCellShown(m_state))
        drawKeyboardCursor(painter, m_state.board, m_state.aids.cursorCell);
    // The board that closed the game is now on its way to the screen: the gong and the box may
    // follow, once this paint has been handed to the window system.
    if (m_pendingEnding)
        QTimer::singleShot(0, this, &CTAMRIView::runPendingEnding);
}

void CTAMRIView::drawWindowTooSmall(QPainter& painter)
{
    painter.fillRect(rect(), layoutDone() ? toQColor(kCreamBrush) : QColor(Qt::white));
    if (!layoutDone())
        return;
    QFont font = m_fonts.button;
    painter.setFont(font);
    painter.setPen(toQColor(kShortHelpText));
    painter.drawText(rect().adjusted(10, 10, -10, -10), Qt::AlignCenter | Qt::TextWordWrap, kWindowTooSmall);
}

void CTAMRIView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // The game follows the window: laid out anew for its size, with the game going on.
    if (layoutDone())
        relayOut();
}

void CTAMRIView::repaintButton()
{
    if (!difficultyButtonShown(m_state))
        return;
    CanvasPainter painter(m_canvas);
    drawDifficultyButton(painter, m_state, m_fonts.button);
    update();
}

void CTAMRIView::forgetPictureName()
{
    forgetFileName(m_state.texts);
    showTitle();
}

void CTAMRIView::setDifficulty(int difficulty)
{
    tamri::setDifficulty(m_state, difficulty);
    repaintButton();
}

void CTAMRIView::describeForScreenReaders()
{
    if (layoutDone() && !m_placement) {
        setAccessibleName(QStringLiteral("TAMRI: window too small"));
        setAccessibleDescription(kWindowTooSmall);
        return;
    }
    const ScreenDescription screen = describeScreen(m_state);
    setAccessibleName(toQString(screen.name));
    setAccessibleDescription(toQString(screen.description));
}

void CTAMRIView::mousePressEvent(QMouseEvent* event)
{
    playMouse(*event);
}

void CTAMRIView::mouseMoveEvent(QMouseEvent* event)
{
    playMouse(*event);
}

void CTAMRIView::mouseReleaseEvent(QMouseEvent* event)
{
    playMouse(*event);
}

void CTAMRIView::mouseDoubleClickEvent(QMouseEvent* event)
{
    playMouse(*event);
}

void CTAMRIView::playMouse(const QMouseEvent& event)
{
    std::optional<Input> input = inputOfMouse(event);
    if (!input)
        return;
    // The game's pixel under the pointer, wherever the game lies in the window.
    if (m_placement)
        input->point = m_placement->toGame(input->point);
    play(*input);
}

void CTAMRIView::keyPressEvent(QKeyEvent* event)
{
    if (const std::optional<Input> input = inputOfKeyPress(*event))
        play(*input);
    else
        QWidget::keyPressEvent(event);
}

void CTAMRIView::keyReleaseEvent(QKeyEvent* event)
{
    if (const std::optional<Input> input = inputOfKeyRelease(*event))
        play(*input);
    else
        QWidget::keyReleaseEvent(event);
}

} // namespace tamri
