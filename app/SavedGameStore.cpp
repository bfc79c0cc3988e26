#include "app/SavedGameStore.h"

#include "app/SavedGameJson.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

namespace tamri {
namespace {

// The texts of this file, translated under one context.
struct SavedGameStoreWords {
    Q_DECLARE_TR_FUNCTIONS(SavedGameStore)
};

// Far above any real saved game (a few kilobytes); a larger file is damaged, not read.
constexpr qint64 kLargestSavedGame = 1024 * 1024;

SavedGame withHash(SavedGame game, const QFuture<QString>& hash)
{
    game.pictureHash = finishedHash(hash).toStdString();
    return game;
}

} // namespace

SavedGameStore::SavedGameStore(QString filePath, FileWrites writes)
    : m_file(std::move(filePath), kLargestSavedGame, std::move(writes))
{
    m_loaded = m_file.run([this] { return readBack(); });
}

SavedGameStore::Loaded SavedGameStore::readBack()
{
    FileRead<SavedGame> read = m_file.read(savedGameFromJson);
    if (!read.damaged)
        return {std::move(read.value), {}};
    const QString aside = m_file.moveAside();
    return {std::nullopt,
            aside.isEmpty()
                ? SavedGameStoreWords::tr("The saved game %1 could not be read (%2) nor moved aside.").arg(filePath(), read.reason)
                : SavedGameStoreWords::tr("The saved game %1 could not be read (%2); it was moved to %3.")
                                    .arg(filePath(), read.reason, aside)};
}

void SavedGameStore::queue(std::function<void()> job)
{
    const int number = ++m_latest;
    m_file.run([this, number, job = std::move(job)] {
        // Overtaken by a later write: what it would write is already out of date.
        if (number == m_latest.load())
            job();
    });
}

void SavedGameStore::save(SavedGame game, QFuture<QString> hash)
{
    queue([this, game = std::move(game), hash]() mutable { write(withHash(std::move(game), hash)); });
}

void SavedGameStore::remove()
{
    queue([this] {
        if (!filePath().isEmpty() && QFileInfo(filePath()).isFile())
            QFile::remove(filePath());
    });
}

void SavedGameStore::saveNow(SavedGame game, QFuture<QString> hash)
{
    save(std::move(game), std::move(hash));
    flush();
}

void SavedGameStore::write(const SavedGame& game)
{
    // Without its picture's hash (the file could not be read, or the program is ending before the
    // hash did) the game could never be resumed: the last save stays as it is.
    if (filePath().isEmpty() || game.pictureHash.empty())
        return;
    QString error = m_file.makeFolder() ? QString() : SavedGameStoreWords::tr("the folder could not be made");
    if (error.isEmpty() && m_file.replace(savedGameToJson(game), error)) {
        m_file.clearedUp(JsonFileStore::Problem::Unwritable);
        return;
    }
    m_file.tellOnce(JsonFileStore::Problem::Unwritable,
                    SavedGameStoreWords::tr("the game in progress could not be saved to %1 (%2); it is saved after a later move if "
                                            "the file can be written then.")
                                      .arg(filePath(), error));
}

} // namespace tamri
