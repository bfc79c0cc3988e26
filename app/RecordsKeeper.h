#pragma once
#include "puzzle/GameRecorder.h"

#include <QFuture>
#include <QString>

#include <optional>
#include <stop_token>

namespace tamri {

class RecordsStore;

// Hands each closed game to the records file, for the picture the game was opened with.
class RecordsKeeper final : public GameRecorder {
public:
    explicit RecordsKeeper(RecordsStore& store) : m_store(store) {}
    // Stops a hash still under way (at its next block) and waits for that, so that a very large
    // file cannot hold up the program's end.
    ~RecordsKeeper() override;
    RecordsKeeper(const RecordsKeeper&) = delete;
    RecordsKeeper& operator=(const RecordsKeeper&) = delete;

    // The picture of the games to come. Its content's hash keys the records; the file is opened
    // now, so that a file renamed or gone by the game's end still counts for the picture that was
    // played, and read on a worker thread, so that a file of any size opens at once. A hash still
    // under way for an earlier picture is dropped.
    void setPicture(const QString& path);

    // May wait for the hash of a very large file that is still being read.
    void record(const FinishedGame& game, std::function<void(PictureBests)> done) override;

private:
    QString pictureHash();

    RecordsStore& m_store;
    QString m_path;
    QString m_hash;
    std::optional<QFuture<QString>> m_pendingHash; // until the first game of the picture takes it
    std::stop_source m_stopHash;
};

} // namespace tamri
