#pragma once
#include "puzzle/Clock.h"
#include "puzzle/DailyResults.h"
#include "puzzle/Ending.h"

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace tamri {

// A closed game and the picture it was played on, as the lasting records take it.
struct RecordedGame {
    FinishedGame game;
    std::string pictureHash; // of the picture file's bytes (see isPictureHash); empty when it could not be read
    std::string picturePath; // full path of the picture in UTF-8, for display
};

// One picture at one difficulty. The bests come from solved games only: a quit game's moves and
// time say nothing about how well the picture can be done. Nor do a helped solve's, where a hint
// made a move: it counts as solved, and in `helped`, and sets no best.
struct DifficultyRecord {
    std::int64_t played = 0;
    std::int64_t solved = 0;
    std::optional<std::int64_t> bestScore;
    std::optional<std::int64_t> fewestMoves;
    std::optional<Seconds> fastestSeconds;
    bool solvedWithoutPeek = false; // by a solve that was not helped
    std::int64_t helped = 0;        // of `solved`

    bool operator==(const DifficultyRecord&) const = default;
};

inline constexpr int kRecordDifficulties = 4;

struct PictureRecord {
    std::string lastPath; // UTF-8
    std::array<DifficultyRecord, kRecordDifficulties> difficulties; // [difficulty - 1]

    bool operator==(const PictureRecord&) const = default;
};

struct LifetimeTotals {
    std::int64_t games = 0;
    std::int64_t solved = 0;
    Seconds secondsPlayed = 0;
    std::int64_t helped = 0; // of `solved`
    std::int64_t hints = 0;  // shown in every game, solved or not, whether or not they made a move
    std::int64_t otherPicture = 0; // of `games`, dealt from a code made for another picture

    bool operator==(const LifetimeTotals&) const = default;
};

struct Records {
    // By content hash, so that a picture keeps its records when it is moved or renamed.
    std::map<std::string, PictureRecord> pictures;
    LifetimeTotals totals;
    DailyResults daily;

    bool operator==(const Records&) const = default;
};

// What the summary box shows under a game: the bests of its picture at its difficulty; empty
// until the picture is solved there.
struct PictureBests {
    std::optional<std::int64_t> score;
    std::optional<Seconds> seconds;

    bool operator==(const PictureBests&) const = default;
};

// Counts the game in the totals and, when it names a picture, in that picture's record; the first
// solve of a day's puzzle is that day's result too. A game with a difficulty outside 1..4 is
// refused: false, nothing changed.
bool addGame(Records& records, const RecordedGame& game);

PictureBests bestsFor(const Records& records, const std::string& pictureHash, int difficulty);

// A SHA-256 in lowercase hex, the form the records are keyed by.
bool isPictureHash(std::string_view text);

} // namespace tamri
