#pragma once
#include "app/RecordsJson.h"
#include "opening/OpenedPicture.h"
#include "platform/FileContent.h"
#include "puzzle/Records.h"

#include <QByteArray>
#include <QFile>
#include <QString>

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

// What the records tests share: games, picture hashes and the records file's bytes.
namespace tamri::test {

inline std::string hashOf(const char* content)
{
    return hashBytes(QByteArray(content)).toStdString();
}

inline RecordedGame solvedGame(const std::string& hash, int difficulty, int score, int moves, Seconds seconds,
                               int peeks = 0)
{
    return RecordedGame{FinishedGame{difficulty, true, score, moves, seconds, peeks}, hash, "/pictures/a.bmp"};
}

inline RecordedGame quitGame(const std::string& hash, int difficulty, int moves, Seconds seconds)
{
    return RecordedGame{FinishedGame{difficulty, false, 0, moves, seconds, 0}, hash, "/pictures/a.bmp"};
}

// The picture at `path` as the window makes it the current one: its hash started as it is opened.
inline std::shared_ptr<const OpenedPicture> pictureAt(const QString& path)
{
    return std::make_shared<const OpenedPicture>(OpenedPicture{path, PictureShape::ShowWhole, {}, {}, startHashing(path)});
}

inline QByteArray readBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A copy, as a store's records are: they may be gone by the next statement.
inline DifficultyRecord recordOf(const Records& records, const std::string& hash, int difficulty)
{
    const auto picture = records.pictures.find(hash);
    return picture == records.pictures.end() ? DifficultyRecord{}
                                             : picture->second.difficulties[static_cast<std::size_t>(difficulty - 1)];
}

// The games the records file at `path` counts; -1, and a failure, when it cannot be read.
inline std::int64_t gamesInFile(const QString& path)
{
    QString reason;
    const std::optional<Records> records = recordsFromJson(readBytes(path), reason);
    EXPECT_TRUE(records) << reason.toStdString();
    return records ? records->totals.games : -1;
}

} // namespace tamri::test
