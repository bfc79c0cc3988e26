// The records file's bytes: version 1 exactly as it has always been written, the counts of helped
// solves, hints and games from another picture's code beside them, the daily puzzles' results,
// and nothing else.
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

// Besides someRecords(), two days' puzzles solved, one of them twice, a quit of a third, and a game
// from a code made for another picture.
Records recordsWithDaily()
{
    Records records = someRecords();
    const auto daily = [](RecordedGame game, CalendarDate day) {
        game.game.deal.daily = day;
        game.game.leastMoves = 11;
        return game;
    };
    const CalendarDate lastOfYear = *CalendarDate::of(2026, 12, 31);
    RecordedGame helped = daily(solvedGame(hashOf("a"), 4, 250, 14, 300, 2), lastOfYear);
    helped.game.hints = 3;
    helped.game.hintMoves = 1;
    addGame(records, helped);
    addGame(records, daily(solvedGame(hashOf("a"), 4, 400, 11, 200), lastOfYear));
    addGame(records, daily(solvedGame(hashOf("b"), 1, 120, 9, 65), *CalendarDate::of(2027, 1, 1)));
    addGame(records, daily(quitGame(hashOf("b"), 2, 4, 30), *CalendarDate::of(2027, 1, 2)));
    RecordedGame otherPicture = solvedGame(hashOf("b"), 2, 90, 30, 500, 1);
    otherPicture.game.deal.otherPicture = true;
    addGame(records, otherPicture);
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
    for (const Records& records : {someRecords(), recordsWithHints(), recordsWithDaily()}) {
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

TEST(RecordsJson, KeepsEachDaysResultUnderItsDateAndTheOtherPictureCountInTheTotals)
{
    const QJsonObject root = QJsonDocument::fromJson(recordsToJson(recordsWithDaily())).object();
    EXPECT_EQ(root.keys(), (QStringList{"daily", "pictures", "totals", "version"}));
    EXPECT_EQ(root.value("version").toInt(), 1) << "an older copy of the game passes over the new keys";
    EXPECT_EQ(root.value("totals")["games"].toInt(), 8);
    EXPECT_EQ(root.value("totals")["otherPicture"].toInt(), 1);

    const QJsonObject daily = root.value("daily").toObject();
    EXPECT_EQ(daily.keys(), (QStringList{"2026-12-31", "2027-01-01"})) << "a quit makes no result";
    EXPECT_EQ(daily.value("2026-12-31").toObject(),
              (QJsonObject{{"difficulty", 4}, {"moves", 14}, {"leastMoves", 11}, {"seconds", 300},
                           {"peeks", 2}, {"hints", 3}, {"helped", true}}))
        << "the first solve of the day, not the better one after it";
    EXPECT_EQ(daily.value("2027-01-01").toObject(),
              (QJsonObject{{"difficulty", 1}, {"moves", 9}, {"leastMoves", 11}, {"seconds", 65},
                           {"peeks", 0}, {"hints", 0}, {"helped", false}}));

    // Games of no day's puzzle and from no other picture's code leave both keys out.
    const QJsonObject before = QJsonDocument::fromJson(recordsToJson(recordsWithHints())).object();
    EXPECT_FALSE(before.contains("daily"));
    EXPECT_FALSE(before.value("totals").toObject().contains("otherPicture"));
}

TEST(RecordsJson, RefusesAMalformedDayWithTheReason)
{
    const auto withDaily = [](const char* daily) {
        return QStringLiteral(R"({"version":1,"totals":{"games":1,"solved":1,"seconds":1},"pictures":{},"daily":%1})")
            .arg(QString::fromLatin1(daily))
            .toUtf8();
    };
    const auto day = [](const char* date, const char* fields) {
        return QStringLiteral(R"({"%1":{%2}})").arg(QString::fromLatin1(date), QString::fromLatin1(fields)).toUtf8();
    };
    const char* const whole = R"("difficulty":2,"moves":9,"leastMoves":8,"seconds":60,"peeks":0,"hints":0,"helped":false)";
    const struct {
        const char* name;
        QByteArray daily;
        const char* reason;
    } cases[] = {
        {"daily as a list", "[]", "\"daily\" is not an object"},
        {"a day that is no date", day("yesterday", whole), "\"yesterday\" is not a date"},
        {"a month the calendar lacks", day("2026-13-01", whole), "\"2026-13-01\" is not a date"},
        {"a day its month lacks", day("2027-02-29", whole), "\"2027-02-29\" is not a date"},
        {"a date without its zeros", day("2026-12-1", whole), "\"2026-12-1\" is not a date"},
        {"a day that is a number", R"({"2026-12-01":3})", "a day's result is not an object"},
        {"difficulty 0", day("2026-12-01", R"("difficulty":0,"moves":9,"leastMoves":8,"seconds":60,"peeks":0,"hints":0,"helped":false)"),
         "\"0\" is not a difficulty"},
        {"difficulty 5", day("2026-12-01", R"("difficulty":5,"moves":9,"leastMoves":8,"seconds":60,"peeks":0,"hints":0,"helped":false)"),
         "\"5\" is not a difficulty"},
        {"a difficulty as text", day("2026-12-01", R"("difficulty":"2","moves":9,"leastMoves":8,"seconds":60,"peeks":0,"hints":0,"helped":false)"),
         "\"difficulty\" is not a count"},
        {"no moves", day("2026-12-01", R"("difficulty":2,"leastMoves":8,"seconds":60,"peeks":0,"hints":0,"helped":false)"),
         "\"moves\" is not a count"},
        {"a negative time", day("2026-12-01", R"("difficulty":2,"moves":9,"leastMoves":8,"seconds":-60,"peeks":0,"hints":0,"helped":false)"),
         "\"seconds\" is not a count"},
        {"a fraction of a hint", day("2026-12-01", R"("difficulty":2,"moves":9,"leastMoves":8,"seconds":60,"peeks":0,"hints":0.5,"helped":false)"),
         "\"hints\" is not a count"},
        {"helped as a count", day("2026-12-01", R"("difficulty":2,"moves":9,"leastMoves":8,"seconds":60,"peeks":0,"hints":1,"helped":1)"),
         "\"helped\" of a day is not true or false"},
        {"no helped", day("2026-12-01", R"("difficulty":2,"moves":9,"leastMoves":8,"seconds":60,"peeks":0,"hints":0)"),
         "\"helped\" of a day is not true or false"},
    };
    for (const auto& c : cases) {
        QString reason;
        EXPECT_FALSE(recordsFromJson(withDaily(c.daily), reason)) << c.name;
        EXPECT_EQ(reason.toStdString(), c.reason) << c.name;
    }

    const std::pair<const char*, QByteArray> totals[] = {
        {"more games from another picture's code than played",
         R"({"version":1,"totals":{"games":1,"solved":0,"seconds":0,"otherPicture":2},"pictures":{}})"},
        {"a negative count of games from another picture's code",
         R"({"version":1,"totals":{"games":1,"solved":0,"seconds":0,"otherPicture":-1},"pictures":{}})"},
    };
    for (const auto& [name, json] : totals) {
        QString reason;
        EXPECT_FALSE(recordsFromJson(json, reason)) << name;
        EXPECT_FALSE(reason.isEmpty()) << name;
    }

    QString reason;
    const std::optional<Records> read = recordsFromJson(withDaily(day("2028-02-29", whole)), reason);
    ASSERT_TRUE(read) << reason.toStdString();
    EXPECT_EQ(read->daily, (DailyResults{{*CalendarDate::of(2028, 2, 29), DailyResult{2, 9, 8, 60, 0, 0, false}}}));
    EXPECT_TRUE(recordsFromJson(withDaily("{}"), reason)) << "no day yet: " << reason.toStdString();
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
