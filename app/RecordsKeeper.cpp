#include "app/RecordsKeeper.h"

#include "app/FileContent.h"
#include "app/RecordsStore.h"

namespace tamri {

void RecordsKeeper::setPicture(const QString& path)
{
    m_path = path;
    // A picture that cannot be read again still counts in the lifetime totals.
    m_hash = hashFileContent(path).value_or(QString());
}

PictureBests RecordsKeeper::record(const FinishedGame& game)
{
    const Bests bests = m_store.addGame(
        {m_hash, m_path, game.difficulty, game.solved, game.score, game.moves, game.seconds, game.peeks});
    reportRecordsProblems(m_store);
    PictureBests result;
    if (bests.score)
        result.score = static_cast<int>(*bests.score);
    result.seconds = bests.seconds;
    return result;
}

} // namespace tamri
