#pragma once
#include "puzzle/Records.h"
#include "puzzle/RecordsLedger.h"

#include <QString>
#include <QStringList>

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

namespace tamri {

class RecordsStore {
public:
    // The records at `filePath`, read at once; by default the usual place.
    explicit RecordsStore(QString filePath = defaultRecordsPath());

    static QString defaultRecordsPath();

    const QString& filePath() const { return m_path; }

    // What this copy of the game knows: the file as last read or written, plus games it could
    // not write yet.
    const Records& records() const { return m_ledger.records(); }

    // At each game's end: adds the game to the file and returns the bests for its picture at its
    // difficulty, this game included. A game that cannot be written is kept and written with the
    // next one that can.
    PictureBests addGame(const RecordedGame& game);

    // Empties the records (the file holds empty records). False when the file could not be
    // written; the records in memory are empty all the same.
    bool clear();

    // Re-reads the file, to show what other copies of the game have added, and writes what could
    // not be written before.
    void refresh();

    // The problems met since the last call, each a sentence for the player; each kind is told
    // once until it clears up. Empty when there is nothing to tell.
    QString takeProblem();

private:
    enum class FileState { Missing, Good, Damaged };
    struct FileRead {
        FileState state = FileState::Missing;
        Records records;
        QString reason;
    };

    void sync(bool mustWrite);
    FileRead readFile() const;
    QString moveAside() const;
    bool write(const Records& records, QString& error) const;
    void tell(const QString& text);

    QString m_path;
    RecordsLedger m_ledger;
    bool m_toldUnwritable = false;
    bool m_toldStuck = false;
    QStringList m_problems;
};

// Tells the problems the store met since it was last asked, on standard error as the settings'
// are told; nothing when there are none.
void reportRecordsProblems(RecordsStore& store);

} // namespace tamri
