#pragma once
#include "puzzle/GameRecorder.h"

#include <QFuture>
#include <QObject>
#include <QString>

#include <memory>
#include <vector>

namespace tamri {

class RecordsStore;
struct OpenedPicture;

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

    // The picture of the games to come; its content's hash keys the records. A hash still under
    // way for an earlier picture is stopped, unless a game waits for it.
    void setPicture(std::shared_ptr<const OpenedPicture> picture);

    // Returns at once: the game waits for its picture's hash and the file on the store's worker.
    // `done` comes through this thread's event loop.
    void record(const FinishedGame& game, std::function<void(PictureBests)> done) override;

private:
    // A hash no game waits for is stopped at its next block.
    void dropUnwantedHash();

    RecordsStore& m_store;
    std::shared_ptr<const OpenedPicture> m_picture;
    bool m_hashWanted = false;     // a game waits for the picture's hash, which must then run to its end
    QObject m_answers;             // `done` runs on its thread, and never once it is gone
    std::vector<QFuture<void>> m_handedOver; // the games whose `done` may not have been sent yet
};

} // namespace tamri
