#include "ui/CTAMRIView.h"

#include "opening/PictureFormats.h"
#include "picture/CTAMRIDoc.h"
#include "platform/Translations.h"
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

const char* const kResumedName = QT_TRANSLATE_NOOP("tamri::CTAMRIView", ", resumed");
const char* const kResumedDescription =
    QT_TRANSLATE_NOOP("tamri::CTAMRIView", "The game was resumed where it was left. ");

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
    m_state.counters.m_timePaint = m_clock.now();
    refreshTitle(m_state.texts, titleDate(m_state.counters.m_timePaint));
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
    m_resumed = false;
    keepGame(false);
}

void CTAMRIView::resumeGame(const SavedGame& game)
{
    m_previewTimer.stop();
    m_canvas.setPicture(m_doc.pixels(), m_doc.width(), m_doc.height());
    m_doc.takePictureUp();
    m_message.reset();
    tamri::resumeGame(m_state, game, m_random, m_clock.now());
    m_resumed = true;
    // The screen a game in play leaves: the board, or the instructions over it.
    if (m_state.flags.m_bHelpShown) {
        drawInstructionsNow(false);
    } else {
        showBoard(true, true);
    }
    showTitle();
    describeForScreenReaders();
    update();
    keepGame(false);
}

std::optional<SavedGame> CTAMRIView::gameInProgress() const
{
    return saveGame(m_state, m_clock.now());
}

void CTAMRIView::keepGame(bool ended)
{
    if (!m_saver)
        return;
    if (ended)
        m_saver->discard();
    else if (const std::optional<SavedGame> game = saveGame(m_state, m_clock.now()))
        m_saver->save(*game);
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
        keepGame(false);
    }
}

void CTAMRIView::showBoard(bool overInstructions, bool asLeft)
{
    if (overInstructions && m_state.flags.m_nLoadStatus == LoadStatus::Accepted) {
        // Beyond the picture, what a game started from the home page shows there: the page's
        // background without its text, and the short help's strip whitened by the preview.
        CanvasPainter painter(m_canvas);
        fillClient(painter, m_state, kCreamBrush);
        painter.fillRect(toQRect(m_state.layout.m_rcShortHelp), toQColor(kWhiteBrush));
    }
    if (repaintBoard(m_state, paintTarget(), overInstructions, asLeft)) {
        m_doc.takePictureUp();
        update();
    }
}

void CTAMRIView::play(const Input& input)
{
    // In a window too small to play in, only the end of a look is taken.
    if (!m_placement && input.kind != Input::Kind::PeekEnd)
        return;
    const InputOutcome outcome = dispatch(m_state, input, m_clock);
    if (outcome.describe)
        m_resumed = false;
    apply(outcome);
    keepGame(outcome.ending.has_value());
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
        setAccessibleName(tr("TAMRI: window too small"));
        setAccessibleDescription(tr(kWindowTooSmallMessage));
        return;
    }
    const ScreenDescription screen = describeScreen(m_state);
    if (m_resumed && m_state.flags.m_bGameOn) {
        setAccessibleName(toQString(screen.name) + tr(kResumedName));
        setAccessibleDescription(tr(kResumedDescription) + toQString(screen.description));
        return;
    }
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
