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
#include "platform/SystemClock.h"
#include "puzzle/DailyPuzzle.h"
#include "ui/CTAMRIView.h"
#include "ui/Messages.h"

#include <QClipboard>
#include <QFileInfo>
#include <QGuiApplication>
#include <QInputDialog>
#include <QTimer>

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

// A game of that deal, on that picture.
bool continuesDeal(const GameFacts& facts, const QString& picture, const DealOn& deal)
{
    const DealRequest& request = deal.deal.request;
    return facts.deal.named && picture == deal.path && facts.deal.seed == request.seed &&
           facts.difficulty == request.difficulty.value_or(facts.difficulty);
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

std::optional<DealOn> CMainFrame::codeDeal(const GameCode& code, const QString& path)
{
    const PendingDeal deal{DealRequest{code.difficulty, code.seed, std::nullopt, false}, code.fingerprint};
    QString picture = path;
    if (picture.isEmpty() && m_picture)
        picture = m_picture->path;
    if (picture.isEmpty() && !m_recent.files().isEmpty())
        picture = m_recent.files().constFirst();
    if (!picture.isEmpty())
        return DealOn{QFileInfo(picture).absoluteFilePath(), deal};
    // No picture yet: the one the player opens next plays the code.
    m_pendingDeal = std::make_unique<PendingDeal>(deal);
    onFileOpen();
    return std::nullopt;
}

void CMainFrame::playCode(const GameCode& code, const QString& path)
{
    if (const std::optional<DealOn> deal = codeDeal(code, path))
        dealOn(*deal);
}

void CMainFrame::onGameDaily()
{
    playDaily(utcToday());
}

std::optional<DealOn> CMainFrame::dailyDeal(CalendarDate date)
{
    const auto repaint = [this] { redrawView(); };
    const std::optional<DailyPuzzle> puzzle = dailyPuzzle(date);
    if (!puzzle) {
        showMessage(this, QString::fromStdString(noDailyPuzzleText()), repaint);
        return std::nullopt;
    }
    const QString path = samplePicturePath(kSamplePictureNames[static_cast<std::size_t>(puzzle->sample)],
                                           m_view.pictureArea());
    if (path.isEmpty()) {
        showMessage(this, tr("The daily puzzle's picture is not there for this game area: the sample "
                             "pictures are missing, or the window is too small for all of them."),
                    repaint);
        return std::nullopt;
    }
    return DealOn{path, PendingDeal{DealRequest{puzzle->difficulty, puzzle->seed, date, false}, std::nullopt}};
}

void CMainFrame::playDaily(CalendarDate date)
{
    if (const std::optional<DealOn> deal = dailyDeal(date))
        dealOn(*deal);
}

void CMainFrame::dealOn(const DealOn& deal)
{
    // The same deal again on the game under way (Ctrl+D pressed twice, say) keeps that game.
    const GameCourse& course = m_view.state().position.course;
    if ((course.m_bPreviewTimer || course.m_bGameOn) && m_picture &&
        continuesDeal(m_view.state().position.facts, m_picture->path, deal))
        return;
    m_pendingDeal = std::make_unique<PendingDeal>(deal.deal);
    // Even the picture in play is opened afresh: the deal replaces its game.
    m_doc.forgetPath();
    openFile(deal.path);
}

void CMainFrame::startDealt(const PendingDeal& deal)
{
    DealRequest request = deal.request;
    request.otherPicture = deal.fingerprint && !sameFingerprint(*deal.fingerprint, m_picture->news->fingerprint);
    m_view.dealPicture(m_picture, request);
    if (request.otherPicture)
        showInformation(this, tr(kOtherPicture), [this] { redrawView(); });
}

bool CMainFrame::startNamedDeal(const std::optional<SavedGame>& saved)
{
    const NamedDeal named = *std::exchange(m_startDeal, nullptr);
    const QString savedPicture = saved ? QString::fromStdString(saved->picturePath) : QString();
    std::optional<DealOn> deal;
    if (named.daily)
        deal = dailyDeal(*named.daily);
    else if (named.code)
        deal = codeDeal(*named.code, m_startFile.isEmpty() ? savedPicture : m_startFile);
    else if (named.seed)
        deal = DealOn{QFileInfo(m_startFile).absoluteFilePath(),
                      PendingDeal{DealRequest{std::nullopt, *named.seed, std::nullopt, false}, std::nullopt}};
    // The saved game is that very deal, left unfinished: it goes on, nothing lost.
    if (deal && saved && continuesDeal(saved->position.facts, savedPicture, *deal))
        return false;
    if (saved)
        m_savedKeeper->keepUntilReplaced(*saved);
    if (deal)
        dealOn(*deal);
    return true;
}

} // namespace tamri
