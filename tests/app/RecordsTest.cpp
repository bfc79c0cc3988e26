/*
 * Checks how finished games become lasting records. A picture's bytes are hashed to a key, the
 * keeper joins that key to a finished game, and the store reads its file again, adds the game and
 * writes the result. The tests take these steps in turn: games added in memory, the JSON form and
 * what it refuses, the store over damaged, blocked and shared files, the hash, and last the keeper
 * over a real store. File tests work in temporary folders. A keeper is given its picture before it
 * records a game.
 */
#include "app/FileContent.h"
#include "app/Records.h"
#include "app/RecordsKeeper.h"
#include "app/RecordsStore.h"
#include "tests/support/BytesRead.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QThreadPool>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <functional>
#include <map>
#include <string>
#include <thread>

namespace tamri {
namespace {

// Gives a key in the form the file format accepts. A made-up word would not do, since
// recordsFromJson() refuses a key that is no hash.
QString hashOf(const char* content)
{
    return hashBytes(QByteArray(content));
}

// No peeks unless a test asks for them, so a game made with the defaults counts as solved without
// a peek. The path is the same for all these games; the hash alone tells the pictures apart.
GameResult solvedGame(const QString& hash, int difficulty, int score, int moves, qint64 seconds, int peeks = 0)
{
    return GameResult{hash, QStringLiteral("/pictures/a.bmp"), difficulty, true, score, moves, seconds, peeks};
}

// With no peeks and a score of 0, only the false solved flag keeps such a game from counting as a
// solve without a peek.
GameResult quitGame(const QString& hash, int difficulty, int moves, qint64 seconds)
{
    return GameResult{hash, QStringLiteral("/pictures/a.bmp"), difficulty, false, 0, moves, seconds, 0};
}

// Replaces the whole content. The file is closed when the function ends, so the bytes have left
// QFile's buffer before the caller goes on. It returns void because ASSERT_TRUE can only be used
// in such a function.
void writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
    file.write(bytes);
}

// A missing file and an empty one both give no bytes, so a test that must tell them apart asks
// QFileInfo as well.
QByteArray readBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Returns a reference into the given records, or to one shared empty record when the picture is
// unknown, so the caller's records must outlive the result. The difficulty must be 1 to 4, as it
// is turned straight into the index 0 to 3.
const DifficultyRecord& recordOf(const Records& records, const QString& hash, int difficulty)
{
    static const DifficultyRecord none;
    const auto picture = records.pictures.find(hash);
    return picture == records.pictures.end() ? none : picture->second.difficulties[static_cast<std::size_t>(difficulty - 1)];
}

TEST(RecordsBests, FollowTheSolvedGamesOfOnePictureAtOneDifficulty)
{
    const QString h = hashOf("picture");
    struct Case {
        const char* name;
        std::vector<GameResult> games;
        // What the record at difficulty 2 must be, whatever difficulty the games were played at:
        // played, solved, best score, fewest moves, fastest time, solved without a peek.
        DifficultyRecord expected;
        LifetimeTotals totals;
    };
    // In the second row the score of 200, the 10 moves and the 50 seconds come from three
    // different games, and the total time is 90 + 60 + 50 = 200. In the row with the clock, -20
    // seconds count as 0 both in the total and as the fastest time.
    const Case cases[] = {
        {"a quit counts as played and sets no best", {quitGame(h, 2, 5, 30)}, {1, 0, {}, {}, {}, false}, {1, 0, 30}},
        {"each best may come from another game",
         {solvedGame(h, 2, 200, 12, 90, 1), solvedGame(h, 2, 150, 10, 60, 2), solvedGame(h, 2, 180, 14, 50, 1)},
         {3, 3, 200, 10, 50, false},
         {3, 3, 200}},
        {"one game without a peek is enough",
         {solvedGame(h, 2, 100, 9, 40, 2), solvedGame(h, 2, 90, 11, 70, 0), solvedGame(h, 2, 80, 12, 80, 3)},
         {3, 3, 100, 9, 40, true},
         {3, 3, 190}},
        {"a quit without a peek is not a solve without one",
         {quitGame(h, 2, 3, 10), solvedGame(h, 2, 120, 8, 100, 1)},
         {2, 1, 120, 8, 100, false},
         {2, 1, 110}},
        {"a quit after a solve keeps the bests",
         {solvedGame(h, 2, 156, 9, 95), quitGame(h, 2, 1, 5)},
         {2, 1, 156, 9, 95, true},
         {2, 1, 100}},
        {"a clock that ran backwards adds no time", {solvedGame(h, 2, 100, 7, -20)}, {1, 1, 100, 7, 0, true}, {1, 1, 0}},
        {"another difficulty is another record", {solvedGame(h, 3, 400, 7, 20)}, {}, {1, 1, 20}},
        {"a game without a picture counts in the totals only", {solvedGame(QString(), 2, 100, 7, 20)}, {}, {1, 1, 20}},
    };
    for (const Case& c : cases) {
        Records records;
        for (const GameResult& game : c.games)
            EXPECT_TRUE(addGame(records, game)) << c.name;
        EXPECT_EQ(recordOf(records, h, 2), c.expected) << c.name;
        EXPECT_EQ(records.totals, c.totals) << c.name;
        const Bests bests = bestsFor(records, h, 2);
        EXPECT_EQ(bests.score, c.expected.bestScore) << c.name;
        EXPECT_EQ(bests.seconds, c.expected.fastestSeconds) << c.name;
    }
}

TEST(RecordsBests, AGameAtAnUnknownDifficultyChangesNothing)
{
    // 0 and 5 lie just outside the range 1 to 4. Not even the totals may change, so a game must be
    // refused before any of it is added.
    for (const int difficulty : {0, 5, -1}) {
        Records records;
        EXPECT_FALSE(addGame(records, solvedGame(hashOf("p"), difficulty, 100, 7, 10))) << difficulty;
        EXPECT_EQ(records, Records{}) << difficulty;
    }
}

// Holds the cases the file has to carry: a picture with two difficulties, one of them quit and so
// without bests, and another picture solved after peeks.
Records someRecords()
{
    Records records;
    addGame(records, solvedGame(hashOf("a"), 1, 100, 7, 95, 0));
    addGame(records, quitGame(hashOf("a"), 4, 3, 12));
    addGame(records, solvedGame(hashOf("b"), 3, 348, 23, 4000, 2));
    // Letters outside ASCII and a space, which come back wrong if writer and reader do not agree
    // on the encoding.
    records.pictures[hashOf("b")].lastPath = QStringLiteral("/home/me/Bilder/Straße ünd Meer.bmp");
    return records;
}

TEST(RecordsJson, ReadsBackWhatItWrites)
{
    // Whole records are compared, so a new field needs a value other than its default in
    // someRecords(), or its loss on the way would go unseen.
    const Records records = someRecords();
    QString reason;
    const std::optional<Records> back = recordsFromJson(recordsToJson(records), reason);
    ASSERT_TRUE(back) << reason.toStdString();
    EXPECT_EQ(*back, records);
}

TEST(RecordsJson, RefusesAnyOtherShapeOrVersion)
{
    const QString a = hashOf("a");
    // Wraps the given difficulties in a document that is otherwise sound, so a refusal can only
    // come from them. Both texts go into one arg() call, so a percent sign in the first is not
    // taken for a place to fill.
    const auto withPicture = [&](const char* difficulties) {
        return QStringLiteral(R"({"version":1,"totals":{"games":1,"solved":1,"seconds":1},)"
                              R"("pictures":{"%1":{"path":"/a.bmp","difficulties":%2}}})")
            .arg(a, QString::fromLatin1(difficulties))
            .toUtf8();
    };
    // 1e300 fits no 64-bit integer, so the range must be checked before the number is converted.
    // "01" would turn into 1 as a number and could stand beside "1" for the same difficulty, so a
    // number in range is not enough for a key.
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
    };
    // Refusal is all or nothing: no records come back, not even the readable part, and the reason
    // must be filled in.
    for (const auto& [name, json] : cases) {
        QString reason;
        EXPECT_FALSE(recordsFromJson(json, reason)) << name;
        EXPECT_FALSE(reason.isEmpty()) << name;
    }
    QString reason;
    // Also the counterpart of the rows above: it shows that the wrapper itself is accepted. The
    // totals say 1 solved while the difficulty says 0, so the two are not compared with each
    // other.
    EXPECT_TRUE(recordsFromJson(withPicture(R"({"2":{"played":1,"solved":0,"comment":"kept"}})"), reason))
        << "an unknown field is no damage: " << reason.toStdString();
}

class RecordsStoreTest : public ::testing::Test {
protected:
    // In a folder that does not exist yet: the store makes it.
    QString recordsPath() const { return m_dir.filePath(QStringLiteral("data/records.json")); }
    QString inDir(const char* name) const { return m_dir.filePath(QString::fromLatin1(name)); }
    void makeDataFolder() const { ASSERT_TRUE(QDir().mkpath(m_dir.filePath(QStringLiteral("data")))); }

    // Reads the file without a store, so what a store holds in memory cannot hide what was
    // written. An unreadable file fails the test and gives -1, a count the format refuses, so it
    // equals no expected number.
    static qint64 gamesInFile(const QString& path)
    {
        QString reason;
        const std::optional<Records> records = recordsFromJson(readBytes(path), reason);
        EXPECT_TRUE(records) << reason.toStdString();
        return records ? records->totals.games : -1;
    }

    QTemporaryDir m_dir;
    const QString m_hash = hashOf("picture A");
};

TEST_F(RecordsStoreTest, ANewFileIsWrittenAtTheFirstGameAndReadByTheNextRun)
{
    {
        RecordsStore store(recordsPath());
        EXPECT_EQ(store.records(), Records{});
        EXPECT_EQ(store.takeProblem(), QString()) << "no file yet is no problem";
        EXPECT_FALSE(QFileInfo::exists(recordsPath())) << "nothing is written before a game ends";

        const Bests bests = store.addGame(solvedGame(m_hash, 2, 156, 9, 95));
        EXPECT_EQ(bests.score, 156);
        EXPECT_EQ(bests.seconds, 95);
        EXPECT_EQ(store.takeProblem(), QString());
    }
    // Looked at as plain JSON: a change made alike in recordsToJson() and recordsFromJson() would
    // still pass the round trip but not this.
    const QJsonObject json = QJsonDocument::fromJson(readBytes(recordsPath())).object();
    EXPECT_EQ(json.value("version").toInt(), 1);
    EXPECT_TRUE(json.value("pictures").toObject().contains(m_hash));

    RecordsStore again(recordsPath());
    const DifficultyRecord& record = recordOf(again.records(), m_hash, 2);
    EXPECT_EQ(record.played, 1);
    EXPECT_EQ(record.bestScore, 156);
    EXPECT_TRUE(record.solvedWithoutPeek);
    EXPECT_EQ(again.records().totals, (LifetimeTotals{1, 1, 95}));
}

TEST_F(RecordsStoreTest, TheSamePictureUnderAnotherPathKeepsOneRecordAndItsNewPath)
{
    const QByteArray picture("the same picture's bytes");
    writeBytes(inDir("first.bmp"), picture);
    ASSERT_TRUE(QDir().mkpath(inDir("moved")));
    writeBytes(inDir("moved/renamed.bmp"), picture);
    const std::optional<QString> first = hashFileContent(inDir("first.bmp"));
    const std::optional<QString> second = hashFileContent(inDir("moved/renamed.bmp"));
    ASSERT_TRUE(first && second);
    ASSERT_EQ(*first, *second);

    RecordsStore store(recordsPath());
    store.addGame(GameResult{*first, inDir("first.bmp"), 3, true, 400, 7, 50, 0});
    const Bests bests = store.addGame(GameResult{*second, inDir("moved/renamed.bmp"), 3, true, 320, 9, 80, 1});
    EXPECT_EQ(bests.score, 400) << "the best of the game under the first path counts";
    EXPECT_EQ(bests.seconds, 50);

    RecordsStore reread(recordsPath());
    ASSERT_EQ(reread.records().pictures.size(), 1U);
    const PictureRecord& record = reread.records().pictures.begin()->second;
    EXPECT_EQ(record.lastPath, inDir("moved/renamed.bmp"));
    // Index 2 holds difficulty 3.
    EXPECT_EQ(record.difficulties[2].played, 2);
}

TEST_F(RecordsStoreTest, ADamagedFileIsMovedAsideAndTheRecordsStartEmpty)
{
    struct Case {
        const char* name;
        std::function<void(const QString&)> damage;
        // False where there are no bytes to read: a folder cannot be read as a file, and opening
        // the FIFO would wait for a writer.
        bool keptByteForByte;
    };
    const Case cases[] = {
        {"not JSON", [](const QString& p) { writeBytes(p, QByteArray("\x89PNG\r\n\x1a\n garbage", 17)); }, true},
        {"empty", [](const QString& p) { writeBytes(p, QByteArray()); }, true},
        {"another shape", [](const QString& p) { writeBytes(p, "{\"version\":1,\"pictures\":[]}"); }, true},
        {"a newer version", [](const QString& p) { writeBytes(p, "{\"version\":2,\"totals\":{},\"pictures\":{}}"); }, true},
        {"a folder", [](const QString& p) { ASSERT_TRUE(QDir().mkpath(p)); }, false},
        // Reading it would wait for a writer for ever.
        {"a FIFO", [](const QString& p) { ASSERT_EQ(::mkfifo(QFile::encodeName(p).constData(), 0600), 0); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("records.json"));
        c.damage(path);
        const QByteArray damaged = c.keptByteForByte ? readBytes(path) : QByteArray();

        RecordsStore store(path);
        EXPECT_EQ(store.records(), Records{});
        // takeProblem() hands the message over and forgets it, so a caller can ask after every
        // step without telling the player twice.
        const QString problem = store.takeProblem();
        EXPECT_TRUE(problem.contains(QStringLiteral("moved to ") + path + QStringLiteral(".broken"))) << problem.toStdString();
        EXPECT_TRUE(problem.contains(QStringLiteral("starts with empty records"))) << problem.toStdString();
        EXPECT_EQ(store.takeProblem(), QString()) << "said once";
        EXPECT_TRUE(QFileInfo::exists(path + QStringLiteral(".broken")));
        if (c.keptByteForByte) {
            EXPECT_EQ(readBytes(path + QStringLiteral(".broken")), damaged);
        }

        store.addGame(solvedGame(m_hash, 1, 100, 7, 10));
        EXPECT_EQ(store.takeProblem(), QString());
        EXPECT_EQ(gamesInFile(path), 1);
    }
}

TEST_F(RecordsStoreTest, AnEarlierDamagedFileIsNotWrittenOver)
{
    makeDataFolder();
    writeBytes(recordsPath() + ".broken", "first damage");
    writeBytes(recordsPath(), "second damage");
    RecordsStore store(recordsPath());
    EXPECT_TRUE(store.takeProblem().contains(recordsPath() + ".broken.2"));
    EXPECT_EQ(readBytes(recordsPath() + ".broken"), "first damage");
    EXPECT_EQ(readBytes(recordsPath() + ".broken.2"), "second damage");
}

TEST_F(RecordsStoreTest, AFileDamagedWhileTheGameRunsIsReplacedByWhatTheGameHolds)
{
    RecordsStore store(recordsPath());
    store.addGame(solvedGame(m_hash, 1, 100, 7, 10));
    store.addGame(solvedGame(m_hash, 1, 90, 8, 12));
    writeBytes(recordsPath(), "scribbled over");

    const Bests bests = store.addGame(quitGame(m_hash, 1, 2, 5));
    EXPECT_EQ(bests.score, 100) << "the games before the damage still count";
    const QString problem = store.takeProblem();
    EXPECT_TRUE(problem.contains(QStringLiteral("written in its place"))) << problem.toStdString();
    EXPECT_EQ(readBytes(recordsPath() + ".broken"), "scribbled over");
    EXPECT_EQ(gamesInFile(recordsPath()), 3);
}

TEST_F(RecordsStoreTest, AnUnwritableFolderIsToldOnceAndTheGamesAreKeptUntilItCanBeWritten)
{
    // A folder that is a file: no one, root included, can make a file in it.
    const QString blocker = inDir("data");
    // The records path runs through this file as if it were a folder, so the store can neither
    // make the folder nor a file in it.
    writeBytes(blocker, "in the way");

    RecordsStore store(recordsPath());
    EXPECT_EQ(store.takeProblem(), QString()) << "reading finds no file: nothing to say yet";
    store.addGame(solvedGame(m_hash, 2, 200, 9, 60));
    const QString problem = store.takeProblem();
    EXPECT_TRUE(problem.contains(QStringLiteral("could not be saved to ") + recordsPath())) << problem.toStdString();
    EXPECT_TRUE(problem.contains(QStringLiteral("kept in memory"))) << problem.toStdString();

    const Bests bests = store.addGame(solvedGame(m_hash, 2, 180, 8, 70));
    EXPECT_EQ(store.takeProblem(), QString()) << "said once";
    EXPECT_EQ(bests.score, 200) << "the unsaved game still counts";
    EXPECT_EQ(bests.seconds, 60);
    // Both unsaved games count: 60 + 70 = 130 seconds.
    EXPECT_EQ(store.records().totals, (LifetimeTotals{2, 2, 130}));

    // The folder can be made again: the games kept in memory are written with the next one.
    ASSERT_TRUE(QFile::remove(blocker));
    store.addGame(quitGame(m_hash, 2, 1, 3));
    EXPECT_EQ(store.takeProblem(), QString());
    EXPECT_EQ(gamesInFile(recordsPath()), 3);
}

TEST_F(RecordsStoreTest, AReadOnlyFolderKeepsItsFileAsItIsAndTheGamesInMemory)
{
    if (::geteuid() == 0)
        GTEST_SKIP() << "permissions do not stop root; the folder-that-is-a-file case covers the write failure";
    struct Case {
        const char* name;
        QByteArray file;
        qint64 gamesInMemory;
        const char* told;
    };
    Records one;
    addGame(one, solvedGame(m_hash, 1, 100, 7, 10));
    const Case cases[] = {
        {"good records", recordsToJson(one), 2, "could not be saved"},
        // It cannot be moved aside, so it must not be written over either.
        {"a damaged file", "damaged", 1, "nor moved aside"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("records.json"));
        writeBytes(path, c.file);
        // Without write permission on the folder nothing in it can be made, renamed or removed,
        // while the file itself stays readable and writable. The damaged file could thus be
        // written over in place, and the test shows that it is not.
        ASSERT_EQ(::chmod(QFile::encodeName(dir.path()).constData(), 0555), 0);

        RecordsStore store(path);
        store.addGame(solvedGame(m_hash, 1, 100, 6, 8));
        const QString problem = store.takeProblem();
        EXPECT_TRUE(problem.contains(QString::fromLatin1(c.told))) << problem.toStdString();
        store.addGame(solvedGame(m_hash, 1, 100, 6, 8));
        EXPECT_EQ(store.takeProblem(), QString()) << "said once";
        EXPECT_EQ(store.records().totals.games, c.gamesInMemory + 1);
        // The 6 moves beat the 7 in the good file, so unsaved games are joined to the records that
        // were read.
        EXPECT_EQ(recordOf(store.records(), m_hash, 1).fewestMoves, 6);
        EXPECT_EQ(readBytes(path), c.file);
        ::chmod(QFile::encodeName(dir.path()).constData(), 0755);
    }
}

TEST_F(RecordsStoreTest, TwoCopiesOfTheGameKeepEachOthersGames)
{
    RecordsStore first(recordsPath());
    RecordsStore second(recordsPath());
    const QString other = hashOf("picture B");
    first.addGame(solvedGame(m_hash, 1, 100, 7, 10));
    second.addGame(solvedGame(other, 2, 150, 9, 20));
    first.addGame(solvedGame(m_hash, 1, 80, 9, 30));

    EXPECT_EQ(second.records().totals.games, 2) << "the first copy's game is read before writing";
    EXPECT_EQ(first.records().totals.games, 3);
    second.refresh();
    EXPECT_EQ(second.records(), first.records());
    EXPECT_EQ(gamesInFile(recordsPath()), 3);
    EXPECT_EQ(RecordsStore(recordsPath()).records().pictures.size(), 2U);
}

TEST_F(RecordsStoreTest, WritersAtTheSameMomentLoseNoGame)
{
    // Without the lock, one copy's read-add-write overwrites the other's game now and then.
    constexpr int kGamesEach = 25;
    const auto play = [this](const QString& hash) {
        RecordsStore store(recordsPath());
        for (int i = 0; i < kGamesEach; ++i)
            store.addGame(solvedGame(hash, 1 + i % 4, 100, 7 + i, 10));
    };
    std::thread first(play, m_hash);
    std::thread second(play, hashOf("picture B"));
    first.join();
    second.join();
    RecordsStore store(recordsPath());
    EXPECT_EQ(store.takeProblem(), QString());
    EXPECT_EQ(store.records().totals.games, 2 * kGamesEach);
    // The totals alone would not show a game counted for the wrong picture, so one picture's share
    // is added up over its four difficulties.
    EXPECT_EQ(recordOf(store.records(), m_hash, 1).played + recordOf(store.records(), m_hash, 2).played +
                  recordOf(store.records(), m_hash, 3).played + recordOf(store.records(), m_hash, 4).played,
              kGamesEach);
}

TEST_F(RecordsStoreTest, ClearEmptiesTheFileForEveryCopy)
{
    RecordsStore first(recordsPath());
    RecordsStore second(recordsPath());
    first.addGame(solvedGame(m_hash, 1, 100, 7, 10));
    second.addGame(solvedGame(m_hash, 2, 200, 7, 10));

    EXPECT_TRUE(first.clear());
    EXPECT_EQ(first.records(), Records{});
    EXPECT_EQ(RecordsStore(recordsPath()).records(), Records{}) << "the file holds empty records";
    EXPECT_EQ(gamesInFile(recordsPath()), 0);

    // The other copy still holds the cleared games in memory; they must not come back.
    const Bests bests = second.addGame(quitGame(m_hash, 2, 1, 4));
    // The second store held a 200 at this very difficulty; had it added to its own memory, the 200
    // would be returned and the file would hold 3 games.
    EXPECT_EQ(bests.score, std::nullopt);
    EXPECT_EQ(gamesInFile(recordsPath()), 1);
}

TEST_F(RecordsStoreTest, AClearThatCannotBeWrittenStillEmptiesTheRecordsInMemory)
{
    const QString blocker = inDir("data");
    writeBytes(blocker, "in the way");
    RecordsStore store(recordsPath());
    store.addGame(solvedGame(m_hash, 1, 100, 7, 10));
    EXPECT_FALSE(store.clear());
    EXPECT_EQ(store.records(), Records{});

    ASSERT_TRUE(QFile::remove(blocker));
    store.addGame(quitGame(m_hash, 1, 1, 1));
    EXPECT_EQ(gamesInFile(recordsPath()), 1) << "the game cleared before is not written later";
}

TEST(FileContentHash, IsTheSha256OfTheBytesReadInBlocks)
{
    QTemporaryDir dir;
    const auto file = [&](const char* name, const QByteArray& bytes) {
        const QString path = dir.filePath(QString::fromLatin1(name));
        writeBytes(path, bytes);
        return path;
    };
    // Fixed digests of two short inputs, written out so that hashBytes(), which other checks
    // compare with, is not the only measure.
    EXPECT_EQ(hashFileContent(file("abc", "abc")),
              QStringLiteral("ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"));
    EXPECT_EQ(hashFileContent(file("empty", QByteArray())),
              QStringLiteral("e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"));
    // Several blocks and a part of one.
    QByteArray large(700 * 1024 + 13, '\0');
    // At 700 * 1024 + 13 = 716813 bytes the length is odd, so no even block size divides it and
    // the last read comes up short.
    for (qsizetype i = 0; i < large.size(); ++i)
        large[i] = static_cast<char>((i * 7919) >> 3);
    EXPECT_EQ(hashFileContent(file("large", large)), hashBytes(large));
    EXPECT_NE(hashFileContent(file("other", "abd")), hashFileContent(dir.filePath("abc")));
}

// Opening a FIFO for reading normally waits for a writer, and none ever comes here, so a plain
// open would hang the test instead of failing it.
TEST(FileContentHash, RefusesWhatIsNoRegularFileWithoutWaiting)
{
    QTemporaryDir dir;
    const QString fifo = dir.filePath(QStringLiteral("fifo"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    EXPECT_EQ(hashFileContent(fifo), std::nullopt);
    EXPECT_EQ(hashFileContent(dir.path()), std::nullopt);
    EXPECT_EQ(hashFileContent(dir.filePath(QStringLiteral("missing"))), std::nullopt);

    const FileContent content = readRegularFile(fifo, 100);
    EXPECT_FALSE(content.bytes);
    // Not missing, though it has no bytes: something is there that cannot be used. Callers can so
    // tell a first run without a file, which is no problem, from a file that needs a message.
    EXPECT_FALSE(content.missing);
    EXPECT_EQ(content.error, QStringLiteral("it is not a regular file"));
    EXPECT_TRUE(readRegularFile(dir.filePath(QStringLiteral("missing")), 100).missing);
}

// The keeper as the main window drives it: a picture opened, then the games closed on it.
class RecordsKeeperTest : public RecordsStoreTest {
protected:
    static constexpr qint64 kGiB = qint64(1) << 30;

    // Difficulty 2 is what playedByHash() counts, so change the two together.
    static FinishedGame aGame()
    {
        FinishedGame game;
        game.difficulty = 2;
        game.moves = 5;
        game.seconds = 60;
        return game;
    }

    // `head`, then zeros to `size` bytes that take no disk.
    QString sparseFile(const char* name, const QByteArray& head, qint64 size) const
    {
        const QString path = inDir(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(head);
        EXPECT_TRUE(file.resize(size));
        return path;
    }

    // Games played at the difficulty of aGame(), by picture hash.
    static std::map<std::string, qint64> playedByHash(const RecordsStore& store)
    {
        // Only games with a picture show up here. One that was counted without a hash is found
        // only in the totals, so tests check those as well.
        std::map<std::string, qint64> played;
        for (const auto& [hash, picture] : store.records().pictures)
            played[hash.toStdString()] = picture.difficulties[1].played;
        return played;
    }
};

TEST_F(RecordsKeeperTest, KeysEachGameByTheSha256OfTheWholeFileAsItWasOpened)
{
    QByteArray blocks(700 * 1024 + 13, '\0'); // several of the hash's blocks and a part of one
    for (qsizetype i = 0; i < blocks.size(); ++i)
        blocks[i] = static_cast<char>((i * 7919) >> 3);
    const struct {
        const char* name;
        std::optional<QByteArray> bytes; // none: there is no such file
        // Once setPicture() has returned, the file may go: the keeper must already have it open,
        // and on Unix systems a removed file can still be read through an open handle.
        bool removedOnceOpened;
    } cases[] = {
        {"blocks.bmp", blocks, false},
        {"empty.bmp", QByteArray(), false},
        {"removed.bmp", blocks, true},
        {"missing.bmp", std::nullopt, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = inDir(c.name);
        if (c.bytes)
            writeBytes(path, *c.bytes);
        // One records file per row, named after the picture, so each row starts from no games and
        // its total must be 1.
        RecordsStore store(path + QStringLiteral(".records.json"));
        RecordsKeeper keeper(store);
        keeper.setPicture(path);
        if (c.removedOnceOpened) {
            ASSERT_TRUE(QFile::remove(path));
        }
        // The hash may still be under way here. The store is asked right after, so record() has to
        // wait for the hash or the game would be lost to the picture.
        keeper.record(aGame());

        EXPECT_EQ(store.records().totals.games, 1);
        if (!c.bytes) {
            EXPECT_TRUE(store.records().pictures.empty()) << "an unreadable picture counts in the totals only";
            continue;
        }
        ASSERT_EQ(store.records().pictures.size(), 1U);
        const auto& [hash, picture] = *store.records().pictures.begin();
        EXPECT_EQ(hash, hashBytes(*c.bytes));
        EXPECT_EQ(picture.lastPath, path);
    }
}

// A late hash must not be taken for the picture that is open now. Games on the second picture
// count under its hash, and the last one, on a file that is not there, must count under none.
TEST_F(RecordsKeeperTest, AnEarlierPicturesHashNeverReachesTheGamesOfTheNext)
{
    // Large enough that its hash is still under way when the next picture opens.
    const QString first = sparseFile("first.bmp", "first", kGiB);
    writeBytes(inDir("second.bmp"), "second");
    writeBytes(inDir("third.bmp"), "third");
    RecordsStore store(recordsPath());
    RecordsKeeper keeper(store);

    keeper.setPicture(first);
    keeper.setPicture(inDir("second.bmp"));
    keeper.record(aGame());
    keeper.record(aGame()); // played again without opening it again
    // The last hash taken and the one under way both belong to pictures before this one.
    keeper.setPicture(inDir("third.bmp"));
    keeper.setPicture(inDir("missing.bmp"));
    keeper.record(aGame());

    EXPECT_EQ(playedByHash(store), (std::map<std::string, qint64>{{hashOf("second").toStdString(), 2}}));
    EXPECT_EQ(store.records().totals.games, 3);
}

TEST_F(RecordsKeeperTest, AHashNoLongerWantedStopsWithoutReadingTheRestOfTheFile)
{
    const QString huge = sparseFile("huge.bmp", "huge", kGiB);
    writeBytes(inDir("small.bmp"), "small");
    const struct {
        const char* name;
        // What makes the running hash useless. In the second row nothing is done: leaving the
        // inner block destroys the keeper.
        std::function<void(RecordsKeeper&)> then;
    } cases[] = {
        {"another picture opens", [this](RecordsKeeper& keeper) { keeper.setPicture(inDir("small.bmp")); }},
        {"the keeper goes with its window", [](RecordsKeeper&) {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The waiting is done inside the measured call, so that a job left running after the
        // keeper is gone still has its bytes counted.
        const std::optional<std::uint64_t> read = test::bytesReadDuring(
            [&] {
                {
                    RecordsStore store(recordsPath());
                    // Declared after the store it refers to, so it is destroyed first.
                    RecordsKeeper keeper(store);
                    keeper.setPicture(huge);
                    c.then(keeper);
                }
                // The program's end waits likewise for every job still running.
                QThreadPool::globalInstance()->waitForDone();
            },
            test::Reader::ThisProcess);
        if (!read)
            GTEST_SKIP() << "no /proc/self/io to count the bytes read";
        // A sixteenth of the file: room for what was read before the job stopped, far too little
        // for a hash of the whole.
        EXPECT_LT(*read, 64 * test::kMiB) << "of a file of 1024 MiB";
    }
}

} // namespace
} // namespace tamri
