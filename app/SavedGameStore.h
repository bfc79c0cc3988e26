#pragma once
#include "puzzle/SavedGame.h"

#include <QFuture>
#include <QMutex>
#include <QString>
#include <QStringList>
#include <QThreadPool>

#include <atomic>
#include <optional>

namespace tamri {

// The game in progress on disk: game.json beside the records (see SavedGameJson.h for its shape).
// QSaveFile replaces it whole, so that a crash or a power cut leaves the last save or the one
// before. Writes run on one worker thread in the order asked for, and a write already overtaken by
// a later one is skipped: the last one wins, and the window never waits for the disk.
class SavedGameStore {
public:
    explicit SavedGameStore(QString filePath = defaultSavedGamePath());
    // Waits for the work queued, so that the last save is on disk when the program ends.
    ~SavedGameStore();
    SavedGameStore(const SavedGameStore&) = delete;
    SavedGameStore& operator=(const SavedGameStore&) = delete;

    static QString defaultSavedGamePath();
    const QString& filePath() const { return m_path; }

    // What the file holds, read now (it is small). A damaged file, or anything else in its place,
    // is moved to game.json.broken (or .broken.2, ...) and `problem` says so, once.
    struct Loaded {
        std::optional<SavedGame> game;
        QString problem;
    };
    Loaded load();

    // Queues a save; `hash` is the picture's, waited for on the worker and put into the game.
    void save(SavedGame game, QFuture<QString> hash);
    // Queues the file's removal: the game has ended, or was dropped.
    void remove();
    // The work queued done, then `game` (with its picture's hash, which may still be under way)
    // written before returning: at the program's end.
    void saveNow(SavedGame game, QFuture<QString> hash);
    // Returns once the work queued is done.
    void flush();

    // The problems met since the last call, each a sentence; each kind told once until it clears.
    QString takeProblem();

private:
    void queue(std::function<void()> job);
    void write(const SavedGame& game);
    void erase();
    void tell(const QString& text);

    const QString m_path;
    std::atomic<int> m_latest = 0; // the number of the last work asked for
    bool m_toldUnwritable = false; // the worker's
    QMutex m_problemsLock;
    QStringList m_problems;
    QThreadPool m_worker; // one thread; last, so that it is gone before what its work uses
};

} // namespace tamri
