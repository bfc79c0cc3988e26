#pragma once
#include "app/JsonFileStore.h"
#include "puzzle/SavedGame.h"

#include <QFuture>
#include <QString>

#include <atomic>
#include <functional>
#include <optional>

namespace tamri {

// The game in progress on disk: game.json beside the records (see SavedGameJson.h for its shape).
// QSaveFile replaces it whole, so that a crash or a power cut leaves the last save or the one
// before. The file is read and written on one worker thread in the order asked for, and a write
// already overtaken by a later one is skipped: the last one wins, and the window never waits for
// the disk.
class SavedGameStore {
public:
    // The file is read at once, on the worker. Going, the store waits for the work queued, so
    // that the last save is on disk when the program ends.
    explicit SavedGameStore(QString filePath = defaultSavedGamePath(), FileWrites writes = {});

    static QString defaultSavedGamePath() { return JsonFileStore::inDataFolder(QStringLiteral("game.json")); }
    const QString& filePath() const { return m_file.path(); }

    // What the file held when the store was made. A damaged file, or anything else in its place,
    // is moved to game.json.broken (or .broken.2, ...) and `problem` says so.
    struct Loaded {
        std::optional<SavedGame> game;
        QString problem;
    };
    QFuture<Loaded> loaded() const { return m_loaded; }

    // Queues a save; `hash` is the picture's, waited for on the worker and put into the game.
    void save(SavedGame game, QFuture<QString> hash);
    // Queues the file's removal: the game has ended, or was dropped.
    void remove();
    // The work queued done, then `game` (with its picture's hash, which may still be under way)
    // written before returning: at the program's end.
    void saveNow(SavedGame game, QFuture<QString> hash);
    // Returns once the work queued is done.
    void flush() { m_file.waitForDone(); }

    // The problems met since the last call, each a sentence; each kind told once until it clears.
    QString takeProblem() { return m_file.takeProblem(); }

private:
    // Runs `job` on the worker unless a later write or removal is asked for before it starts.
    void queue(std::function<void()> job);
    // The worker's.
    Loaded readBack();
    void write(const SavedGame& game);

    std::atomic<int> m_latest = 0; // the number of the last write asked for
    QFuture<Loaded> m_loaded;
    JsonFileStore m_file; // last, so that its worker is gone before what its work uses
};

} // namespace tamri
