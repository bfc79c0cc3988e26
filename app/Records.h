#pragma once
#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include <array>
#include <map>
#include <optional>

namespace tamri {

// One finished game, DONE! or QUIT!, as the game hands it over at its end.
struct GameResult {
    QString pictureHash; // hashFileContent() of the picture played; empty when it could not be read
    QString picturePath; // full path of the picture, for display
    int difficulty = 1;  // 1 EASY, 2 MED., 3 HARD, 4 XTRA
    bool solved = false;
    int score = 0;
    int moves = 0;
    qint64 seconds = 0;
    int peeks = 0;
};

// One picture at one difficulty. The bests come from solved games only: a quit game's moves and
// time say nothing about how well the picture can be done.
struct DifficultyRecord {
    qint64 played = 0;
    qint64 solved = 0;
    std::optional<qint64> bestScore;
    std::optional<qint64> fewestMoves;
    std::optional<qint64> fastestSeconds;
    bool solvedWithoutPeek = false;

    bool operator==(const DifficultyRecord&) const = default;
};

inline constexpr int kRecordDifficulties = 4;

struct PictureRecord {
    QString lastPath;
    std::array<DifficultyRecord, kRecordDifficulties> difficulties; // [difficulty - 1]

    bool operator==(const PictureRecord&) const = default;
};

struct LifetimeTotals {
    qint64 games = 0;
    qint64 solved = 0;
    qint64 secondsPlayed = 0;

    bool operator==(const LifetimeTotals&) const = default;
};

struct Records {
    // By content hash, so that a picture keeps its records when it is moved or renamed.
    std::map<QString, PictureRecord> pictures;
    LifetimeTotals totals;

    bool operator==(const Records&) const = default;
};

// What the summary box shows under a game: the bests for its picture at its difficulty.
struct Bests {
    std::optional<qint64> score;
    std::optional<qint64> seconds;
};

// Counts the game in the totals and, when it names a picture, in that picture's record. A game
// with a difficulty outside 1..4 is refused: false, nothing changed.
bool addGame(Records& records, const GameResult& game);

Bests bestsFor(const Records& records, const QString& pictureHash, int difficulty);

// A SHA-256 in lowercase hex, the form the records are keyed by.
bool isPictureHash(const QString& text);

// The records file's bytes, and back. A document of another version or shape is refused, with the
// reason in `reason`.
QByteArray recordsToJson(const Records& records);
std::optional<Records> recordsFromJson(const QByteArray& json, QString& reason);

} // namespace tamri
