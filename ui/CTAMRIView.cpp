#include "ui/CTAMRIView.h"

#include "picture/CTAMRIDoc.h"
#include "puzzle/DifficultyChoice.h"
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
#include "ui/QtTextMeasurer.h"
#include "ui/RefusalDetails.h"
#include "ui/Translations.h"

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

// Translated where they are drawn, once the player's language is installed.
const char* const kWrongExtension = QT_TRANSLATE_NOOP(
    "tamri::CTAMRIView",
    "The file you selected does not have the .bmp extension. Select a file with the correct extension and try again.");
const char* const kTooBig = QT_TRANSLATE_NOOP(
    "tamri::CTAMRIView",
    "The image you want is too big. Select a smaller image or set your display to a larger size and try again.");
const char* const kTooSmall = QT_TRANSLATE_NOOP(
    "tamri::CTAMRIView",
    "The image you want is too small. Select a bigger image or set your display to a smaller size and try again.");

} // namespace

const char* const CTAMRIView::kSizeOutOfRangeMessage = QT_TRANSLATE_NOOP(
    "tamri::CTAMRIView",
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
    LayoutState& layout = m_state.layout;
    layout.m_rcClient = Rect{0, 0, width(), height()};
    m_state.counters.m_timePaint = m_clock.now();
    refreshTitle(m_state.texts, titleDate(m_state.counters.m_timePaint));
    showTitle();

    if (!runLayout())
        return;
    m_state.flags.m_nLoadStatus = m_doc.loadStatus();
    {
        QPainter painter(&m_canvas.image());
        drawShortHelp(painter, m_state, m_fonts.button);
    }
    chooseScreen();
    describeForScreenReaders();
    update();
}

bool CTAMRIView::runLayout()
{
    const bool first = !m_state.layout.m_bLayoutDone;
    // The help font is fitted to the instructions in the language they are shown in.
    if (first)
        setRunTexts(m_state);
    QtTextMeasurer measurer;
    const LayoutResult result = layoutStep(m_state, m_state.layout.m_rcClient, measurer);
    switch (result.outcome) {
    case LayoutOutcome::Ready:
        m_doc.setScreenSize(result.pictureScreen.cx, result.pictureScreen.cy);
        if (first) {
            // The layout and the picture are in logical pixels, the unit the table was made in,
            // so the game keeps its proportions on every screen; the canvas has the screen's.
            m_canvas.create(size(), devicePixelRatioF());
            makeFonts();
        }
        return true;
    case LayoutOutcome::ScreenTooSmall:
    case LayoutOutcome::NoLayoutRow:
        m_quitting = true;
        showMessage(this, toQString(abortMessage(result.outcome)), [this] { m_quit(0); });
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

QSize CTAMRIView::pictureArea() const
{
    return QSize(m_doc.screenWidth(), m_doc.screenHeight());
}

void CTAMRIView::chooseScreen()
{
    const PictureNews news = m_doc.news();
    const QString path = QString::fromStdString(news.path);
    const Screen screen = tamri::chooseScreen(news, isReadExtension(path), m_state.flags.m_bGameOn);
    if (takesPictureUp(screen))
        m_doc.takePictureUp();
    const QString fileName = QFileInfo(path).fileName();
    const Size gameArea{m_doc.screenWidth(), m_doc.screenHeight()};
    const auto message = [this](const QString& text, const QString& detail) {
        QPainter painter(&m_canvas.image());
        drawLoadMessage(painter, m_state, m_fonts.button, text, detail);
    };
    switch (screen) {
    case Screen::WrongExtension:
        message(tr(kWrongExtension), wrongExtensionDetail(fileName));
        break;
    case Screen::TooBig:
        message(tr(kTooBig), sizeRefusalDetail(fileName, true, gameArea, news.cropWouldFit));
        break;
    case Screen::TooSmall:
        message(tr(kTooSmall), news.tooSmallToPlay ? tooSmallToPlayDetail(fileName)
                                               : sizeRefusalDetail(fileName, false, gameArea, news.cropWouldFit));
        break;
    case Screen::SizeOutOfRange:
        message(tr(kSizeOutOfRangeMessage), sizeOutOfRangeDetail(fileName));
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
    m_canvas.setPicture(m_doc.pixels(), m_doc.width(), m_doc.height());
    {
        QPainter painter(&m_canvas.image());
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
        QPainter painter(&m_canvas.image());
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
    apply(dispatch(m_state, input, m_clock));
}

void CTAMRIView::apply(const InputOutcome& outcome)
{
    using Page = InputOutcome::Page;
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
        QPainter painter(&m_canvas.image());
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
    QPainter painter(&m_canvas.image());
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
    if (m_canvas.isNull())
        painter.fillRect(rect(), Qt::white);
    else
        painter.drawImage(0, 0, m_canvas.shown());
    if (m_state.aids.litMove)
        drawMoveHighlight(painter, m_state.board, *m_state.aids.litMove);
    if (keyboardCellShown(m_state))
        drawKeyboardCursor(painter, m_state.board, m_state.aids.cursorCell);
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

void CTAMRIView::repaintButton()
{
    if (!difficultyButtonShown(m_state))
        return;
    QPainter painter(&m_canvas.image());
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
    const ScreenDescription screen = describeScreen(m_state);
    setAccessibleName(toQString(screen.name));
    setAccessibleDescription(toQString(screen.description));
}

void CTAMRIView::mousePressEvent(QMouseEvent* event)
{
    if (const std::optional<Input> input = inputOfMouse(*event))
        play(*input);
}

void CTAMRIView::mouseMoveEvent(QMouseEvent* event)
{
    if (const std::optional<Input> input = inputOfMouse(*event))
        play(*input);
}

void CTAMRIView::mouseReleaseEvent(QMouseEvent* event)
{
    if (const std::optional<Input> input = inputOfMouse(*event))
        play(*input);
}

void CTAMRIView::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (const std::optional<Input> input = inputOfMouse(*event))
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
