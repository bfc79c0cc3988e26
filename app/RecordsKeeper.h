#pragma once
#include "puzzle/GameRecorder.h"

#include <QString>

namespace tamri {

class RecordsStore;

// Hands each closed game to the records file, for the picture the game was opened with.
class RecordsKeeper final : public GameRecorder {
public:
    explicit RecordsKeeper(RecordsStore& store) : m_store(store) {}

    // The picture of the games to come: its content's hash, taken when it is opened, so that a
    // file changed or gone by the game's end still counts for the picture that was played.
    void setPicture(const QString& path);

    PictureBests record(const FinishedGame& game) override;

private:
    RecordsStore& m_store;
    QString m_path;
    QString m_hash;
};

} // namespace tamri
