#pragma once
#include "puzzle/Records.h"

#include <optional>
#include <vector>

namespace tamri {

// What one copy of the game knows of the records file: the records as it last read or wrote
// them, and the games (or a clear) it has not written yet. Other copies of the game write the
// same file meanwhile, so before each write the file is read again and what this copy has not
// written yet goes on top of what is there now.
class RecordsLedger {
public:
    // What the player is shown: the file as last read with what is not written yet on top.
    const Records& records() const { return m_records; }

    // A closed game, to be written with the next write; false (nothing changed) when it cannot
    // be recorded.
    bool add(const RecordedGame& game);

    // Empties the records. The games the file holds when it is next read must not come back,
    // nor those not written yet.
    void clear();

    // The file as just read: its records (empty when there is no file), or none when it could
    // not be read, and then the records last read stand in for it. records() becomes what is to
    // be written over it.
    void readBack(std::optional<Records> file);

    // Whether a game or a clear waits to be written.
    bool hasUnwritten() const { return !m_unwritten.empty() || m_clearPending; }

    // records() is now what the file holds.
    void written();

private:
    Records m_lastRead;                    // the file as last read or written
    std::vector<RecordedGame> m_unwritten; // in the order they were played
    bool m_clearPending = false;
    Records m_records;                     // m_lastRead with m_unwritten added
};

} // namespace tamri
