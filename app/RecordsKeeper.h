#pragma once
#include "puzzle/GameRecorder.h"

#include <QFuture>
#include <QObject>
#include <QString>

#include <stop_token>
#include <vector>

namespace tamri {

class RecordsStore;

// Hands each closed game to the records file, for the picture the game was opened with. Lives on
// the window's thread and answers there.
class RecordsKeeper final : public GameRecorder {
public:
    explicit RecordsKeeper(RecordsStore& store);
    // Stops a hash no game waits for (at its next block), so that a very large file cannot hold
    // up the program's end; waits for the games handed over, so that none is lost, and tells
    // their problems. Their `done` is not called any more.
    ~RecordsKeeper() override;
    RecordsKeeper(const RecordsKeeper&) = delete;
    RecordsKeeper& operator=(const RecordsKeeper&) = delete;

    // The picture of the games to come. Its content's hash keys the records; the file is opened
    // now, so that a file renamed or gone by the game's end still counts for the picture that was
    // played, and read on a worker thread, so that a file of any size opens at once. A hash still
    // under way for an earlier picture is dropped, unless a game waits for it.
    void setPicture(const QString& path);

    // The hash of the picture set last, ready or under way; empty when the file cannot be read.
    QFuture<QString> pictureHash() const { return m_hash; }

    // Returns at once: the game waits for its picture's hash and the file on the store's worker.
    // `done` comes through this thread's event loop.
    void record(const FinishedGame& game, std::function<void(PictureBests)> done) override;

private:
    RecordsStore& m_store;
    QString m_path;
    QFuture<QString> m_hash;       // of the picture at m_path, ready or under way; empty when unreadable
    std::stop_source m_stopHash;   // of m_hash
    bool m_hashWanted = false;     // a game waits for m_hash, which must then run to its end
    QObject m_answers;             // `done` runs on its thread, and never once it is gone
    std::vector<QFuture<void>> m_handedOver; // the games whose `done` may not have been sent yet
};

} // namespace tamri
