// The main window's part in the game in progress: kept at each change, resumed at the start.
#include "app/CMainFrame.h"

#include "app/NamedDeal.h"
#include "app/RecentFiles.h"
#include "app/RecordsKeeper.h"
#include "app/SavedGameKeeper.h"
#include "app/SavedGameStore.h"
#include "opening/OpenCommand.h"
#include "picture/CTAMRIDoc.h"
#include "platform/FileContent.h"
#include "puzzle/Screens.h"
#include "ui/CTAMRIView.h"
#include "ui/Messages.h"

#include <QFileInfo>
#include <QtConcurrent/QtConcurrentRun>

namespace tamri {
namespace {

const char* const kPictureGone = QT_TRANSLATE_NOOP("tamri::CMainFrame", "The saved game could not be resumed: %1 is gone or cannot be read.");
const char* const kPictureChanged = QT_TRANSLATE_NOOP("tamri::CMainFrame", "The saved game could not be resumed: %1 has changed.");
const char* const kPictureUnplayable = QT_TRANSLATE_NOOP("tamri::CMainFrame", "The saved game could not be resumed: %1 can no longer be played.");

} // namespace

void CMainFrame::keepSavedGameIn(SavedGameStore& store)
{
    m_savedGames = &store;
    m_savedKeeper = std::make_unique<SavedGameKeeper>(store, m_records);
    m_view.setGameSaver(m_savedKeeper.get());
}

void CMainFrame::takePicture(const OpenedPicture& opened, const QString& knownHash)
{
    OpenedPicture picture = opened;
    // The file is opened for its hash now, so that a file renamed or gone by the game's end still
    // counts for the picture that was played; it is read on a worker thread.
    picture.hash = knownHash.isEmpty() ? startHashing(picture.path) : tamri::knownHash(knownHash);
    m_picture = std::make_shared<const OpenedPicture>(std::move(picture));
    m_recent.add(m_picture->path);
    rebuildRecentMenu();
    if (m_keeper)
        m_keeper->setPicture(m_picture);
    if (m_savedKeeper)
        m_savedKeeper->setPicture(m_picture);
}

void CMainFrame::startWithSavedGame()
{
    const auto repaint = [this] { redrawView(); };
    // Read on the store's worker while the window was made, and so nearly always there by now.
    // What follows comes before started(), so a read still under way is waited for: one small
    // local file, never a lock.
    SavedGameStore::Loaded loaded = m_savedGames->loaded().result();
    if (!loaded.problem.isEmpty())
        showMessage(this, loaded.problem, repaint);
    if (m_startDeal && startNamedDeal(loaded.game))
        return;
    if (!loaded.game) {
        if (!m_startFile.isEmpty())
            openFile(m_startFile);
        return;
    }
    const QString savedPath = QString::fromStdString(loaded.game->picturePath);
    if (!m_startFile.isEmpty() && QFileInfo(m_startFile).absoluteFilePath() != savedPath) {
        m_savedKeeper->keepUntilReplaced(*loaded.game);
        openFile(m_startFile);
        return;
    }
    // The picture is read again only once its bytes are known to be the ones the game was
    // played with; a file of any size is hashed off the window's thread.
    m_pendingResume = std::move(loaded.game);
    QtConcurrent::run([savedPath] { return hashFileContent(savedPath).value_or(QString()); })
        .then(this, [this](const QString& hash) { finishResume(hash); });
}

void CMainFrame::finishResume(const QString& hash)
{
    if (!m_pendingResume)
        return; // another picture was opened meanwhile
    const SavedGame saved = *std::exchange(m_pendingResume, std::nullopt);
    const QString path = QString::fromStdString(saved.picturePath);
    const auto drop = [&](const QString& message) {
        m_savedKeeper->drop(saved);
        showMessage(this, message.arg(path), [this] { redrawView(); });
    };
    if (hash.isEmpty())
        return drop(tr(kPictureGone));
    if (hash.toStdString() != saved.pictureHash)
        return drop(tr(kPictureChanged));
    const OpenOutcome outcome = openPicture(m_doc, path, OpenOptions{saved.pictureShape, m_view.pictureArea()});
    if (outcome.result != OpenResult::Opened || !outcome.picture || !startsGame(*outcome.picture->news))
        return drop(tr(outcome.result == OpenResult::CannotOpen ? kPictureGone : kPictureUnplayable));
    takePicture(*outcome.picture, hash);
    m_view.showPicture(m_picture, std::make_shared<const SavedGame>(saved));
}

} // namespace tamri
