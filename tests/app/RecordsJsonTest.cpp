// The records file's bytes: version 1 exactly as it has always been written, the counts of helped
// solves and hints beside them, and nothing else.
#include "app/RecordsJson.h"
#include "tests/app/RecordsTestSupport.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

#include <utility>

namespace tamri {
namespace {

using test::hashOf;
using test::quitGame;
using test::solvedGame;

Records someRecords()
{
    Records records;
    addGame(records, solvedGame(hashOf("a"), 1, 100, 7, 95, 0));
    addGame(records, quitGame(hashOf("a"), 4, 3, 12));
    RecordedGame abroad = solvedGame(hashOf("b"), 3, 348, 23, 4000, 2);
    abroad.picturePath = "/home/me/Bilder/Stra\u00dfe \u00fcnd Meer.bmp";
    addGame(records, abroad);
    return records;
}

// Besides someRecords(), games a hint helped to solve, a hint that made no move and a quit game's
// hints: the counts the file keeps since hints came.
Records recordsWithHints()
{
    Records records = someRecords();
    RecordedGame helped = solvedGame(hashOf("a"), 1, 900, 3, 20, 0);
    helped.game.hints = helped.game.hintMoves = 2;
    addGame(records, helped);
    RecordedGame shownOnly = solvedGame(hashOf("a"), 1, 90, 8, 100, 0);
    shownOnly.game.hints = 1;
    addGame(records, shownOnly);
    RecordedGame quit = quitGame(hashOf("b"), 3, 5, 30);
    quit.game.hints = 4;
    quit.game.hintMoves = 1;
    addGame(records, quit);
    return records;
}

// someRecords() as the game wrote them before: files already on disk must read the same and be
// written back the same.
constexpr char kWrittenBefore[] = R"({
    "pictures": {
        "3e23e8160039594a33894f6564e1b1348bbd7a0088d42c4acb73eeaed59c009d": {
            "difficulties": {
                "3": {
                    "bestScore": 348,
                    "fastestSeconds": 4000,
                    "fewestMoves": 23,
                    "played": 1,
                    "solved": 1,
                    "solvedWithoutPeek": false
                }
            },
            "path": "/home/me/Bilder/Straße ünd Meer.bmp"
        },
        "ca978112ca1bbdcafac231b39a23dc4da786eff8147c4e72b9807785afee48bb": {
            "difficulties": {
                "1": {
                    "bestScore": 100,
                    "fastestSeconds": 95,
                    "fewestMoves": 7,
                    "played": 1,
                    "solved": 1,
                    "solvedWithoutPeek": true
                },
                "4": {
                    "played": 1,
                    "solved": 0,
                    "solvedWithoutPeek": false
                }
            },
            "path": "/pictures/a.bmp"
        }
    },
    "totals": {
        "games": 3,
        "seconds": 4107,
        "solved": 2
    },
    "version": 1
}
)";

TEST(RecordsJson, KeepsTheVersionOneFileByteForByte)
{
    EXPECT_EQ(recordsToJson(someRecords()).toStdString(), std::string(kWrittenBefore));
    QString reason;
    const std::optional<Records> read = recordsFromJson(QByteArray(kWrittenBefore), reason);
    ASSERT_TRUE(read) << reason.toStdString();
    EXPECT_EQ(*read, someRecords());
}

TEST(RecordsJson, ReadsBackWhatItWrites)
{
    for (const Records& records : {someRecords(), recordsWithHints()}) {
        QString reason;
        const std::optional<Records> back = recordsFromJson(recordsToJson(records), reason);
        ASSERT_TRUE(back) << reason.toStdString();
        EXPECT_EQ(*back, records);
    }
}

// Other programs and older copies of the game read the file by its keys.
TEST(RecordsJson, KeepsTheHelpedSolvesAndHintsUnderKeysOfTheirOwn)
{
    const Records records = recordsWithHints();
    ASSERT_EQ(records.totals, (LifetimeTotals{6, 4, 4257, 1, 7}));
    const QJsonObject root = QJsonDocument::fromJson(recordsToJson(records)).object();
    EXPECT_EQ(root.value("version").toInt(), 1) << "an older copy of the game reads it still";
    const QJsonObject totals = root.value("totals").toObject();
    EXPECT_EQ(totals.value("games").toInt(), 6);
    EXPECT_EQ(totals.value("solved").toInt(), 4) << "helped solves are solves";
    EXPECT_EQ(totals.value("helped").toInt(), 1);
    EXPECT_EQ(totals.value("hints").toInt(), 7);

    const QJsonObject pictures = root.value("pictures").toObject();
    const QJsonObject easy = pictures.value(QString::fromStdString(hashOf("a")))["difficulties"]["1"].toObject();
    EXPECT_EQ(easy.value("played").toInt(), 3);
    EXPECT_EQ(easy.value("solved").toInt(), 3);
    EXPECT_EQ(easy.value("helped").toInt(), 1);
    EXPECT_EQ(easy.value("bestScore").toInt(), 100) << "not the helped solve's 900";
    EXPECT_EQ(easy.value("fewestMoves").toInt(), 7);
    EXPECT_EQ(easy.value("fastestSeconds").toInt(), 95);
    const QJsonObject quit = pictures.value(QString::fromStdString(hashOf("b")))["difficulties"]["3"].toObject();
    EXPECT_FALSE(quit.contains("helped")) << "a quit game is never helped, and a count of 0 is left out";
}

TEST(RecordsJson, RefusesAnyOtherShapeOrVersion)
{
    const QString a = QString::fromStdString(hashOf("a"));
    const auto withPicture = [&](const char* difficulties) {
        return QStringLiteral(R"({"version":1,"totals":{"games":1,"solved":1,"seconds":1},)"
                              R"("pictures":{"%1":{"path":"/a.bmp","difficulties":%2}}})")
            .arg(a, QString::fromLatin1(difficulties))
            .toUtf8();
    };
    const std::pair<const char*, QByteArray> cases[] = {
        {"empty", ""},
        {"not JSON", "{\"version\": 1,"},
        {"an array", "[1, 2]"},
        {"no version", R"({"totals":{"games":0,"solved":0,"seconds":0},"pictures":{}})"},
        {"a newer version", R"({"version":2,"totals":{"games":0,"solved":0,"seconds":0},"pictures":{}})"},
        {"a version as text", R"({"version":"1","totals":{"games":0,"solved":0,"seconds":0},"pictures":{}})"},
        {"no totals", R"({"version":1,"pictures":{}})"},
        {"a negative count", R"({"version":1,"totals":{"games":-1,"solved":0,"seconds":0},"pictures":{}})"},
        {"a fraction", R"({"version":1,"totals":{"games":1.5,"solved":0,"seconds":0},"pictures":{}})"},
        {"a count too large to keep", R"({"version":1,"totals":{"games":1e300,"solved":0,"seconds":0},"pictures":{}})"},
        {"more solved than played", R"({"version":1,"totals":{"games":1,"solved":2,"seconds":0},"pictures":{}})"},
        {"pictures as a list", R"({"version":1,"totals":{"games":0,"solved":0,"seconds":0},"pictures":[]})"},
        {"a key that is no hash", R"({"version":1,"totals":{"games":0,"solved":0,"seconds":0},)"
                                  R"("pictures":{"abc":{"path":"/a.bmp","difficulties":{}}}})"},
        {"difficulty 5", withPicture(R"({"5":{"played":1,"solved":0}})")},
        {"difficulty 01", withPicture(R"({"01":{"played":1,"solved":0}})")},
        {"a best as text", withPicture(R"({"1":{"played":1,"solved":1,"bestScore":"100"}})")},
        {"a peek flag as text", withPicture(R"({"1":{"played":1,"solved":1,"solvedWithoutPeek":"yes"}})")},
        {"a difficulty solved more than played", withPicture(R"({"1":{"played":1,"solved":3}})")},
        {"a helped count as text", withPicture(R"({"1":{"played":1,"solved":1,"helped":"1"}})")},
        {"a helped count of null", withPicture(R"({"1":{"played":1,"solved":1,"helped":null}})")},
        {"a negative helped count", withPicture(R"({"1":{"played":1,"solved":1,"helped":-1}})")},
        {"a difficulty helped more than solved", withPicture(R"({"1":{"played":3,"solved":1,"helped":2}})")},
        {"more helped than solved in the totals",
         R"({"version":1,"totals":{"games":3,"solved":1,"seconds":0,"helped":2},"pictures":{}})"},
        {"a negative count of hints", R"({"version":1,"totals":{"games":1,"solved":0,"seconds":0,"hints":-1},"pictures":{}})"},
        {"a fraction of a hint", R"({"version":1,"totals":{"games":1,"solved":0,"seconds":0,"hints":0.5},"pictures":{}})"},
    };
    for (const auto& [name, json] : cases) {
        QString reason;
        EXPECT_FALSE(recordsFromJson(json, reason)) << name;
        EXPECT_FALSE(reason.isEmpty()) << name;
    }
    QString reason;
    EXPECT_TRUE(recordsFromJson(withPicture(R"({"2":{"played":1,"solved":0,"comment":"kept"}})"), reason))
        << "an unknown field is no damage: " << reason.toStdString();

    const std::pair<const char*, QByteArray> accepted[] = {
        {"counts of 0 written out", R"({"version":1,"totals":{"games":1,"solved":1,"seconds":0,"helped":0,"hints":0},)"
                                    R"("pictures":{}})"},
        {"every solve helped", withPicture(R"({"1":{"played":2,"solved":2,"helped":2}})")},
        {"more hints than games", R"({"version":1,"totals":{"games":1,"solved":0,"seconds":0,"hints":40},"pictures":{}})"},
    };
    for (const auto& [name, json] : accepted)
        EXPECT_TRUE(recordsFromJson(json, reason)) << name << ": " << reason.toStdString();
}

} // namespace
} // namespace tamri
