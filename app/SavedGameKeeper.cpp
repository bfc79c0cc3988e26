#include "app/SavedGameKeeper.h"

#include "app/RecordsStore.h"
#include "app/SavedGameStore.h"
#include "app/Settings.h"
#include "platform/FileContent.h"

namespace tamri {

SavedGameKeeper::SavedGameKeeper(SavedGameStore& store, RecordsStore* records)
    : m_store(store)
    , m_records(records)
    , m_hash(QtFuture::makeReadyFuture(QString()))
{
}

void SavedGameKeeper::setPicture(const QString& path, PictureShape shape, QFuture<QString> hash)
{
    m_path = path;
    m_shape = shape;
    m_hash = std::move(hash);
}

SavedGame SavedGameKeeper::withPicture(SavedGame game) const
{
    game.picturePath = m_path.toStdString();
    game.pictureShape = m_shape;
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
    if (m_last && m_last->game.phase == SavedGame::Phase::Play && next.phase == SavedGame::Phase::Preview)
        countAsPlayed(*m_last);
    m_last = Kept{next, m_hash};
    m_store.save(std::move(next), m_hash);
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
        m_store.saveNow(withPicture(*game), m_hash);
    else
        m_store.flush();
}

void SavedGameKeeper::countAsPlayed(const Kept& kept)
{
    if (!m_records)
        return;
    m_records->addGame([kept] {
        return RecordedGame{abandonedGame(kept.game), finishedHash(kept.hash).toStdString(), kept.game.picturePath};
    });
}

} // namespace tamri
