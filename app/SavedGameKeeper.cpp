/*
 * Decides which games in progress reach the saved game's file and which count in the records as
 * abandoned. save() completes a game with the current picture, skips it if the position is the one
 * last kept, and otherwise queues it in the store with the picture's hash as a future. The last
 * game kept is the shared state: it is compared with the next one, and counted when a new preview
 * replaces it in play.
 */
#include "app/SavedGameKeeper.h"

#include "app/RecordsStore.h"
#include "app/SavedGameStore.h"
#include "opening/OpenedPicture.h"
#include "app/Settings.h"
#include "platform/FileContent.h"

namespace tamri {

SavedGameKeeper::SavedGameKeeper(SavedGameStore& store, RecordsStore* records)
    : m_store(store)
    , m_records(records)
{
}

void SavedGameKeeper::setPicture(std::shared_ptr<const OpenedPicture> picture)
{
    m_picture = std::move(picture);
}

QFuture<QString> SavedGameKeeper::pictureHash() const
{
    return m_picture ? m_picture->hash.value : QtFuture::makeReadyFuture(QString());
}

SavedGame SavedGameKeeper::withPicture(SavedGame game) const
{
    if (m_picture) {
        game.picturePath = m_picture->path.toStdString();
        game.pictureShape = m_picture->shape;
    }
    return game;
}

void SavedGameKeeper::keepUntilReplaced(const SavedGame& game)
{
    m_last = Kept{game, QtFuture::makeReadyFuture(QString::fromStdString(game.pictureHash))};
}

void SavedGameKeeper::drop(const SavedGame& game)
{
    countAsPlayed(Kept{game, QtFuture::makeReadyFuture(QString::fromStdString(game.pictureHash))});
    m_last.reset();
    m_store.remove();
}

void SavedGameKeeper::save(const SavedGame& game)
{
    SavedGame next = withPicture(game);
    if (m_last && samePosition(m_last->game, next))
        return;
    // A new picture's preview replaces the game that was in play.
    if (m_last && !m_last->game.inPreview() && next.inPreview())
        countAsPlayed(*m_last);
    // `next` is copied here before it is moved into the store; the other way round, a moved-from
    // game would be kept.
    m_last = Kept{next, pictureHash()};
    m_store.save(std::move(next), pictureHash());
    tellProblems();
}

void SavedGameKeeper::tellProblems()
{
    if (const QString problem = m_store.takeProblem(); !problem.isEmpty())
        reportSettingsProblem(problem);
}

void SavedGameKeeper::discard()
{
    m_last.reset();
    m_store.remove();
}

void SavedGameKeeper::saveAtExit(const std::optional<SavedGame>& game)
{
    if (game)
        m_store.saveNow(withPicture(*game), pictureHash());
    else
        m_store.flush();
}

void SavedGameKeeper::countAsPlayed(const Kept& kept)
{
    if (!m_records)
        return;
    // The job holds its own copy, because save() overwrites `m_last` right after this and the hash
    // may still be under way.
    m_records->addGame([kept] {
        return RecordedGame{abandonedGame(kept.game), finishedHash(kept.hash).toStdString(), kept.game.picturePath};
    });
}

} // namespace tamri
