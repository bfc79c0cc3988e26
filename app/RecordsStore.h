#pragma once
#include "app/JsonFileStore.h"
#include "puzzle/Records.h"
#include "puzzle/RecordsLedger.h"

#include <QFuture>
#include <QMutex>
#include <QString>

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>

class QLockFile;

// The records file: records.json in the application's data folder
// (~/.local/share/Local AppWizard-Generated Applications/TAMRI/records.json), UTF-8 JSON:
//
//   { "version": 1,
//     "totals":   { "games": 12, "solved": 9, "seconds": 3725 },
//     "pictures": { "<SHA-256 of the picture file's bytes, lowercase hex>": {
//                     "path": "/home/me/Pictures/beach.bmp",          (full path, last seen)
//                     "difficulties": { "1": { "played": 3, "solved": 2, "bestScore": 100,
//                                              "fewestMoves": 7, "fastestSeconds": 95,
//                                              "solvedWithoutPeek": true }, ... } } } }
//
// Difficulties are "1" EASY, "2" MED., "3" HARD, "4" XTRA, present once played; the three bests
// are present once solved. Every count is a whole number from 0; a file of another version or
// shape is damaged. Other fields are ignored and not written back.
//
// Each write re-reads the file and adds to what is there, under records.json.lock, so copies of
// the game running at once keep each other's games; QSaveFile replaces the file whole, so a crash
// leaves the old file or the new one. A damaged file is moved to records.json.broken (or
// .broken.2, ...: an earlier one is kept) and the records start empty.
//
// The file is read and written on the store's one worker thread, in the order the work was
// asked for, so that waiting for another copy's lock never holds up the window, at the start
// either.

namespace tamri {

class RecordsStore {
public:
    // Another copy holds the lock only while it writes, a few milliseconds.
    static constexpr std::chrono::milliseconds kLockWait{3000};

    // The records at `filePath`, by default the usual place, first read on the worker at once. A
    // write (or moving a damaged file aside) waits at most `lockWait` for another copy of the game
    // to let go of the file. Going, the store waits for the work queued, so that no game handed
    // over is lost.
    explicit RecordsStore(QString filePath = defaultRecordsPath(), std::chrono::milliseconds lockWait = kLockWait,
                          FileWrites writes = {});
    RecordsStore(const RecordsStore&) = delete;
    RecordsStore& operator=(const RecordsStore&) = delete;

    static QString defaultRecordsPath() { return JsonFileStore::inDataFolder(QStringLiteral("records.json")); }

    const QString& filePath() const { return m_file.path(); }

    // Finished once the file has been read the first time; what that met waits in takeProblem().
    QFuture<void> loaded() const { return m_loaded; }

    // What this copy of the game knows: the file as last read or written, plus games it could
    // not write yet. A copy, taken on any thread. Waits for the first read: the window's thread
    // asks only once loaded() is finished.
    Records records() const;

    // At each game's end: queues the game for the worker, which adds it to the file. `game` runs
    // there in turn and may wait (for its picture's hash). The future holds the bests for its
    // picture at its difficulty, this game included. A game that cannot be written is kept and
    // written with the next one that can.
    QFuture<PictureBests> addGame(std::function<RecordedGame()> game);
    QFuture<PictureBests> addGame(RecordedGame game);

    // Empties the records (the file holds empty records), after the games queued before. False
    // when the file could not be written; the records in memory are empty all the same.
    QFuture<bool> clear();

    // Re-reads the file, to show what other copies of the game have added, and writes what could
    // not be written before, after the games queued before.
    QFuture<void> refresh();

    // A write is waiting for another copy of the game to finish with the file.
    bool waitingForLock() const { return m_waitingForLock.load(); }

    // The problems met since the last call, each a sentence for the player; each kind is told
    // once until it clears up. Empty when there is nothing to tell.
    QString takeProblem() { return m_file.takeProblem(); }

private:
    // Everything below runs on the worker.
    void readFirst();
    void sync(bool mustWrite);
    QString lockFile(QLockFile& lock);
    bool readBack(bool locked, bool& mustWrite);
    void writeBack(const QString& cannotWrite);
    void publish();

    const std::chrono::milliseconds m_lockWait;
    RecordsLedger m_ledger;
    std::atomic<bool> m_waitingForLock = false;
    QFuture<void> m_loaded;

    // Shared with the window's thread; held only to swap or copy it, never across the file.
    mutable QMutex m_shared;
    std::shared_ptr<const Records> m_published; // m_ledger.records() as of the last work done

    JsonFileStore m_file; // last, so that its worker is gone before what its work uses
};

// Tells the problems the store met since it was last asked, on standard error as the settings'
// are told; nothing when there are none.
void reportRecordsProblems(RecordsStore& store);

} // namespace tamri
