#include "ui/CTAMRIView.h"

#include "opening/OpenedPicture.h"
#include "platform/Translations.h"
#include "puzzle/DifficultyChoice.h"
#include "puzzle/Layout.h"
#include "puzzle/ScreenDescription.h"
#include "puzzle/Screens.h"
#include "puzzle/TitleText.h"
#include "ui/CSummaryDlg.h"
#include "ui/DrawingTypes.h"
#include "ui/InputMap.h"
#include "ui/PictureMessages.h"
#include "ui/QtTextMeasurer.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTouchEvent>

namespace tamri {
namespace {

constexpr int kPreviewMs = 3000;
// A hidden or covered window may never paint: the ending then starts without waiting further.
constexpr int kEndingFallbackMs = 250;

const char* const kResumedName = QT_TRANSLATE_NOOP("tamri::CTAMRIView", ", resumed");
const char* const kResumedDescription =
    QT_TRANSLATE_NOOP("tamri::CTAMRIView", "The game was resumed where it was left. ");

// What only the player gives, as against what happens to the game.
bool playersInput(Input::Kind kind)
{
    return kind != Input::Kind::Picture && kind != Input::Kind::PreviewTick && kind != Input::Kind::Redraw &&
           kind != Input::Kind::Pause;
}

} // namespace

CTAMRIView::CTAMRIView(CSummaryDlg& summary, SoundPlayer& sound, const Clock& clock, std::uint32_t seed,
                       QWidget* parent)
    : QWidget(parent)
    , m_clock(clock)
    , m_random(seed)
    , m_state(newGameState(clock.now()))
    , m_ending([this] { Q_EMIT gameClosed(); }, sound, summary, *this)
    , m_quit([](int status) { QCoreApplication::exit(status); })
    , m_touch([this](const Input& input) { playInWindow(input); })
{
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Taken touches are not made into mouse events as well, which would play each one twice.
    setAttribute(Qt::WA_AcceptTouchEvents);
    m_previewTimer.setSingleShot(true);
    connect(&m_previewTimer, &QTimer::timeout, this, &CTAMRIView::OnTimer);
    m_endingFallback.setSingleShot(true);
    connect(&m_endingFallback, &QTimer::timeout, this, &CTAMRIView::runPendingEnding);
}

void CTAMRIView::handle(const Input& input)
{
    if (input.kind == Input::Kind::Redraw || input.kind == Input::Kind::Picture)
        OnDraw(input);
    else
        play(input);
}

void CTAMRIView::showPicture(std::shared_ptr<const OpenedPicture> picture, std::shared_ptr<const SavedGame> resume)
{
    if (!picture || !picture->news)
        return;
    if (resume || startsGame(*picture->news))
        m_picture = picture;
    OnDraw(Input::opened(picture->news, std::move(resume)));
}

void CTAMRIView::dealPicture(std::shared_ptr<const OpenedPicture> picture, const DealRequest& deal)
{
    if (!picture || !picture->news)
        return;
    if (startsGame(*picture->news))
        m_picture = picture;
    OnDraw(Input::dealt(picture->news, deal));
}

void CTAMRIView::OnDraw(const Input& input)
{
    if (m_quitting)
        return;
    m_state.screen.texts.m_timePaint = m_clock.now();
    refreshTitle(m_state.screen.texts, titleDate(m_state.screen.texts.m_timePaint));
    showTitle();
    // A picture opened while the window is too small to play in still becomes the game's: it is
    // drawn once the window is large enough again.
    if (!placeAndLayOut() && (m_quitting || input.kind == Input::Kind::Redraw))
        return;
    play(input);
}

void CTAMRIView::OnTimer()
{
    play(Input::previewTick());
}

void CTAMRIView::play(const Input& input)
{
    // In a window too small to play in, the player's input is not taken, but for the end of a look.
    if (!m_placement && playersInput(input.kind) && input.kind != Input::Kind::PeekEnd)
        return;
    if (input.kind == Input::Kind::PreviewTick)
        m_previewTimer.stop();
    const InputOutcome outcome = dispatch(m_state, input, m_clock, m_random);
    if (outcome.describe)
        m_resumed = false;
    // The picture of a new game or a resumed one, converted once; every later paint copies it.
    if (input.picture && input.picture->image &&
        (outcome.page == InputOutcome::Page::Preview || outcome.page == InputOutcome::Page::Resumed))
        m_canvas.setPicture(input.picture->image->pixels, input.picture->image->width, input.picture->image->height);
    if (outcome.page == InputOutcome::Page::Resumed)
        m_resumed = true;
    apply(outcome);
    keepGame(outcome.ending.has_value());
}

void CTAMRIView::apply(const InputOutcome& outcome)
{
    using Page = InputOutcome::Page;
    if (outcome.page == Page::Preview)
        m_previewTimer.start(kPreviewMs);
    if (outcome.page == Page::Resumed)
        m_previewTimer.stop();
    const bool drawn = m_placement && !m_canvas.isNull();
    if (drawn && outcome.whole) {
        CanvasPainter painter(m_canvas);
        drawShortHelp(painter, m_state, m_fonts.button, m_colours);
    }
    if (drawn)
        applyPage(outcome);
    if (drawn && outcome.turned)
        paintStripe(paintTarget(), m_state.screen.board, m_state.position.board.m_mapShown, outcome.turned->stripe);
    if (outcome.difficultyChanged) {
        repaintButton();
        Q_EMIT difficultyChanged(m_state.ui.flags.m_nDifficulty);
    }
    if (m_state.ui.aids.peeking != m_canvas.peeking()) {
        if (m_state.ui.aids.peeking)
            m_canvas.startPeek(toQSize(pictureArea()));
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
    showTitle();
    update();
}

void CTAMRIView::applyPage(const InputOutcome& outcome)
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
    case Page::BoardCells:
        showBoard(outcome.page == Page::Board);
        break;
    case Page::White: {
        CanvasPainter painter(m_canvas);
        fillClient(painter, m_state, m_colours.message);
        break;
    }
    case Page::Refreshed:
        OnDraw(Input::redraw());
        break;
    case Page::Preview:
        showPreview();
        break;
    case Page::Message:
        if (m_state.screen.message) {
            CanvasPainter painter(m_canvas);
            drawPictureMessage(painter, m_state, m_fonts.button, m_colours, *m_state.screen.message);
        }
        break;
    case Page::Resumed:
        // The screen a game in play leaves: the board, or the instructions over it.
        if (m_state.ui.flags.m_bHelpShown)
            drawInstructionsNow(false);
        else
            showBoard(true, true);
        break;
    }
}

void CTAMRIView::showPreview()
{
    {
        CanvasPainter painter(m_canvas);
        painter.fillRect(toQRect(m_state.screen.layout.m_rcShortHelp), toQColor(m_colours.message));
    }
    paintPreview(paintTarget());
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
    return m_canvas.paintTarget(toQSize(pictureArea()));
}

void CTAMRIView::showBoard(bool overInstructions, bool asLeft)
{
    if (overInstructions) {
        // Under the cells, the preview the tick left there.
        {
            CanvasPainter painter(m_canvas);
            drawPageAroundBoard(painter, m_state, m_colours);
        }
        paintPreview(paintTarget());
    }
    if (asLeft) {
        paintBoard(paintTarget(), m_state.screen.board, m_state.screen.painted);
    } else {
        paintBoard(paintTarget(), m_state.screen.board, m_state.position.board.m_mapShown);
        m_state.screen.painted = m_state.position.board.m_mapShown;
    }
    update();
}

void CTAMRIView::scheduleEnding(EndingOutcome ending)
{
    m_pendingEnding = std::move(ending);
    m_state.ui.summaryUnderWay = true;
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
        std::move(ending), [this](const std::string& summary) { m_state.run.m_strSummary = summary; },
        [this] { summaryClosed(); });
}

void CTAMRIView::showSummaryAgain()
{
    m_state.ui.summaryUnderWay = true;
    m_ending.showAgain([this] { summaryClosed(); });
}

void CTAMRIView::summaryClosed()
{
    m_state.ui.summaryUnderWay = false;
    OnDraw(Input::redraw());
}

void CTAMRIView::drawInstructionsNow(bool withButton)
{
    CanvasPainter painter(m_canvas);
    drawInstructions(painter, m_state, m_fonts, m_colours, withButton);
}

void CTAMRIView::showTitle()
{
    window()->setWindowTitle(toQString(m_state.screen.texts.m_strTitle));
}

void CTAMRIView::repaintButton()
{
    if (!difficultyButtonShown(m_state) || m_canvas.isNull())
        return;
    CanvasPainter painter(m_canvas);
    drawDifficultyButton(painter, m_state, m_fonts.button, m_colours);
    update();
}

void CTAMRIView::setTheme(Theme theme)
{
    if (theme == m_theme)
        return;
    m_theme = theme;
    m_colours = themeColours(theme);
    if (m_placement && !m_canvas.isNull())
        redrawAsIs(true);
    else
        update();
}

void CTAMRIView::nameControlsOf(std::optional<PadFamily> pad)
{
    if (m_state.screen.texts.m_padNames == pad)
        return;
    m_state.screen.texts.m_padNames = pad;
    if (!layoutDone())
        return; // the first layout fits the help as it names them
    QtTextMeasurer measurer;
    fitHelpTexts(m_state.screen, measurer);
    makeFonts();
    if (m_state.ui.flags.m_bHelpShown && m_placement && !m_canvas.isNull())
        redrawAsIs(true);
}

void CTAMRIView::repaintAroundBoard()
{
    // Every cell stays exactly as it is: a board painted again whole may differ at the cells' seams
    // from the one the moves left.
    CanvasPainter painter(m_canvas);
    painter.setClipRegion(QRegion(toQRect(m_state.screen.layout.m_rcClient))
                              .subtracted(QRect(QPoint(0, 0), toQSize(pictureArea()))));
    drawPageAroundBoard(painter, m_state, m_colours);
}

void CTAMRIView::forgetPictureName()
{
    forgetFileName(m_state.screen.texts);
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
    if (m_resumed && m_state.position.course.m_bGameOn) {
        setAccessibleName(toQString(screen.name) + tr(kResumedName));
        setAccessibleDescription(tr(kResumedDescription) + toQString(screen.description));
        return;
    }
    setAccessibleName(toQString(screen.name));
    setAccessibleDescription(toQString(screen.description));
}

bool CTAMRIView::event(QEvent* event)
{
    switch (event->type()) {
    case QEvent::TouchBegin:
        nameControlsOf(std::nullopt);
        [[fallthrough]];
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TouchCancel:
        m_touch.take(static_cast<const QTouchEvent&>(*event));
        event->accept();
        return true;
    default:
        return QWidget::event(event);
    }
}

void CTAMRIView::mousePressEvent(QMouseEvent* event)
{
    nameControlsOf(std::nullopt);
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
    if (const std::optional<Input> input = inputOfMouse(event))
        playInWindow(*input);
}

void CTAMRIView::playInWindow(Input input)
{
    // The game's pixel under the pointer, wherever the game lies in the window.
    if (m_placement)
        input.point = m_placement->toGame(input.point);
    play(input);
}

void CTAMRIView::keyPressEvent(QKeyEvent* event)
{
    nameControlsOf(std::nullopt);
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
