#include "puzzle/RecordsLedger.h"

#include <utility>

namespace tamri {

bool RecordsLedger::add(const RecordedGame& game)
{
    // addGame() leaves the records as they were when it refuses the game.
    if (!addGame(m_records, game))
        return false;
    m_unwritten.push_back(game);
    return true;
}

void RecordsLedger::clear()
{
    m_unwritten.clear();
    m_clearPending = true;
    m_records = {};
}

void RecordsLedger::readBack(std::optional<Records> file)
{
    if (file)
        m_lastRead = std::move(*file);
    if (m_clearPending)
        m_lastRead = {};
    m_records = m_lastRead;
    for (const RecordedGame& game : m_unwritten)
        addGame(m_records, game);
}

void RecordsLedger::written()
{
    m_lastRead = m_records;
    m_unwritten.clear();
    m_clearPending = false;
}

} // namespace tamri
