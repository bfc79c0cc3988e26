#include "puzzle/Records.h"

#include <algorithm>

namespace tamri {
namespace {

void keepLeast(std::optional<std::int64_t>& best, std::int64_t value)
{
    best = best ? std::min(*best, value) : value;
}

bool validDifficulty(int difficulty)
{
    return difficulty >= 1 && difficulty <= kRecordDifficulties;
}

std::size_t indexOf(int difficulty)
{
    return static_cast<std::size_t>(difficulty - 1);
}

} // namespace

bool addGame(Records& records, const RecordedGame& recorded)
{
    const FinishedGame& game = recorded.game;
    if (!validDifficulty(game.difficulty))
        return false;
    // A clock that went backwards must not take time off the totals.
    const Seconds seconds = std::max<Seconds>(game.seconds, 0);
    const bool helped = game.helped();
    ++records.totals.games;
    records.totals.solved += game.solved ? 1 : 0;
    records.totals.helped += helped ? 1 : 0;
    records.totals.secondsPlayed += seconds;
    records.totals.hints += std::max(game.hints, 0);
    records.totals.otherPicture += game.deal.otherPicture ? 1 : 0;
    keepFirstDailySolve(records.daily, game);
    if (!isPictureHash(recorded.pictureHash))
        return true;

    PictureRecord& picture = records.pictures[recorded.pictureHash];
    picture.lastPath = recorded.picturePath;
    DifficultyRecord& record = picture.difficulties[indexOf(game.difficulty)];
    ++record.played;
    if (!game.solved)
        return true;
    ++record.solved;
    if (helped) {
        ++record.helped;
        return true;
    }
    record.bestScore = std::max<std::int64_t>(record.bestScore.value_or(0), std::max(game.score, 0));
    keepLeast(record.fewestMoves, std::max(game.moves, 0));
    keepLeast(record.fastestSeconds, seconds);
    record.solvedWithoutPeek = record.solvedWithoutPeek || game.peeks == 0;
    return true;
}

PictureBests bestsFor(const Records& records, const std::string& pictureHash, int difficulty)
{
    const auto picture = records.pictures.find(pictureHash);
    if (picture == records.pictures.end() || !validDifficulty(difficulty))
        return {};
    const DifficultyRecord& record = picture->second.difficulties[indexOf(difficulty)];
    return PictureBests{record.bestScore, record.fastestSeconds};
}

bool isPictureHash(std::string_view text)
{
    return text.size() == 64 &&
           std::all_of(text.begin(), text.end(), [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

} // namespace tamri
