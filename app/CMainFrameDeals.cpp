// The main window's part in the deals a player names: game codes, copied and played, and the daily
// puzzle.
#include "app/CMainFrame.h"

#include "app/NamedDeal.h"
#include "app/RecentFiles.h"
#include "app/SamplePictures.h"
#include "app/SavedGameKeeper.h"
#include "opening/OpenedPicture.h"
#include "picture/CTAMRIDoc.h"
#include "picture/Fingerprint.h"
#include "puzzle/DailyPuzzle.h"
#include "ui/CTAMRIView.h"
#include "ui/Messages.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QInputDialog>
#include <QTimer>

#include <ctime>
#include <memory>
#include <variant>

namespace tamri {
namespace {

const char* const kOtherPicture = QT_TRANSLATE_NOOP(
    "tamri::CMainFrame", "This game code was made for another picture: the game is dealt on yours, and the records mark it.");

// The clipboard's text when it is a game code, so that Play a Code offers it; else nothing.
QString codeOnClipboard()
{
    const QString text = QGuiApplication::clipboard()->text().trimmed();
    if (text.size() > 64 || std::holds_alternative<GameCodeRefusal>(decodeGameCode(text.toStdString())))
        return {};
    return text;
}

} // namespace

void CMainFrame::dealAtStart(const NamedDeal& deal)
{
    m_startDeal = std::make_unique<NamedDeal>(deal);
}

void CMainFrame::onGameCopyCode()
{
    const GameState& state = m_view.state();
    if (!state.screen.picture || !state.screen.picture->image) {
        showMessage(this, tr("There is no game to copy the code of yet: open a picture first."),
                    [this] { redrawView(); });
        return;
    }
    const GameFacts& facts = state.position.facts;
    const QString code = QString::fromStdString(encodeGameCode(gameCodeFor(facts.difficulty, facts.deal)));
    QGuiApplication::clipboard()->setText(code);
    showInformation(this, tr("The game code %1 is on the clipboard.").arg(code), [this] { redrawView(); });
}

void CMainFrame::onGamePlayCode()
{
    auto* dialog = new QInputDialog(this);
    dialog->setWindowTitle(tr("Play a Code"));
    dialog->setLabelText(tr("The game code, as it was passed on to you:"));
    dialog->setTextValue(codeOnClipboard());
    connect(dialog, &QInputDialog::textValueSelected, this, [this](const QString& text) {
        QTimer::singleShot(0, this, [this, text] { playCodeText(text); });
    });
    openBox(dialog);
}

void CMainFrame::playCodeText(const QString& text)
{
    const std::variant<GameCode, GameCodeRefusal> code = decodeGameCode(text.toStdString());
    if (const GameCodeRefusal* refusal = std::get_if<GameCodeRefusal>(&code)) {
        showMessage(this, QString::fromStdString(gameCodeRefusalText(*refusal)), [this] { redrawView(); });
        return;
    }
    playCode(std::get<GameCode>(code), {});
}

void CMainFrame::playCode(const GameCode& code, const QString& path)
{
    const PendingDeal deal{DealRequest{code.difficulty, code.seed, std::nullopt, false}, code.fingerprint};
    QString picture = path;
    if (picture.isEmpty() && m_picture)
        picture = m_picture->path;
    if (picture.isEmpty() && !m_recent.files().isEmpty())
        picture = m_recent.files().constFirst();
    if (!picture.isEmpty())
        return dealOn(picture, deal);
    // No picture yet: the one the player opens next plays the code.
    m_pendingDeal = std::make_unique<PendingDeal>(deal);
    onFileOpen();
}

void CMainFrame::onGameDaily()
{
    const std::optional<CalendarDate> today = utcDateAt(static_cast<Seconds>(std::time(nullptr)));
    if (today)
        playDaily(*today);
}

void CMainFrame::playDaily(CalendarDate date)
{
    const auto repaint = [this] { redrawView(); };
    const std::optional<DailyPuzzle> puzzle = dailyPuzzle(date);
    if (!puzzle)
        return showMessage(this, QString::fromStdString(noDailyPuzzleText()), repaint);
    const QString path = samplePicturePath(kSamplePictureNames[static_cast<std::size_t>(puzzle->sample)],
                                           m_view.pictureArea());
    if (path.isEmpty())
        return showMessage(this, tr("The daily puzzle's picture is not there for this game area: the sample "
                                    "pictures are missing, or the window is too small for all of them."),
                           repaint);
    dealOn(path, PendingDeal{DealRequest{puzzle->difficulty, puzzle->seed, date, false}, std::nullopt});
}

void CMainFrame::dealOn(const QString& path, const PendingDeal& deal)
{
    // The same deal again on the game under way (Ctrl+D pressed twice, say) keeps that game.
    const GameState& state = m_view.state();
    const GameFacts& facts = state.position.facts;
    const bool underWay = state.position.course.m_bPreviewTimer || state.position.course.m_bGameOn;
    if (underWay && facts.deal.named && m_picture && m_picture->path == path && facts.deal.seed == deal.request.seed &&
        facts.difficulty == deal.request.difficulty.value_or(facts.difficulty))
        return;
    m_pendingDeal = std::make_unique<PendingDeal>(deal);
    // Even the picture in play is opened afresh: the deal replaces its game.
    m_doc.forgetPath();
    openFile(path);
}

void CMainFrame::startDealt(const PendingDeal& deal)
{
    DealRequest request = deal.request;
    request.otherPicture = deal.fingerprint && !sameFingerprint(*deal.fingerprint, m_picture->news->fingerprint);
    m_view.dealPicture(m_picture, request);
    if (request.otherPicture)
        showInformation(this, tr(kOtherPicture), [this] { redrawView(); });
}

void CMainFrame::startNamedDeal(const std::optional<SavedGame>& saved)
{
    const NamedDeal named = *std::exchange(m_startDeal, nullptr);
    if (saved)
        m_savedKeeper->keepUntilReplaced(*saved);
    if (named.daily)
        return playDaily(*named.daily);
    if (named.code) {
        const QString savedPicture = saved ? QString::fromStdString(saved->picturePath) : QString();
        return playCode(*named.code, m_startFile.isEmpty() ? savedPicture : m_startFile);
    }
    if (named.seed)
        dealOn(m_startFile, PendingDeal{DealRequest{std::nullopt, *named.seed, std::nullopt, false}, std::nullopt});
}

} // namespace tamri
