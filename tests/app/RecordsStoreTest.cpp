// The records file as the store keeps it: written at each game, read again before each write
// under the lock other copies of the game take too, and never lost when it is damaged or locked.
#include "app/RecordsStore.h"
#include "tests/app/RecordsTestSupport.h"
#include "tests/support/PictureFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLockFile>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <chrono>
#include <functional>
#include <string>
#include <thread>

namespace tamri {
namespace {

using test::gamesInFile;
using test::hashOf;
using test::quitGame;
using test::readBytes;
using test::recordOf;
using test::solvedGame;

// Each test gets its own temporary folder, removed with its content when the fixture goes, so no
// test meets another's records. The store works in the background, so a test must wait on one of
// its futures, or on a call that waits, before it looks at the file or at the problem told.
class RecordsStoreTest : public ::testing::Test {
protected:
    // In a folder that does not exist yet: the store makes it.
    QString recordsPath() const { return m_dir.filePath(QStringLiteral("data/records.json")); }
    QString inDir(const char* name) const { return m_dir.filePath(QString::fromLatin1(name)); }
    void makeDataFolder() const { ASSERT_TRUE(QDir().mkpath(m_dir.filePath(QStringLiteral("data")))); }

    // A game handed to the store, once the store has taken it.
    static PictureBests add(RecordsStore& store, const RecordedGame& game) { return store.addGame(game).result(); }

    QTemporaryDir m_dir;
    const std::string m_hash = hashOf("picture A");
};

TEST_F(RecordsStoreTest, ANewFileIsWrittenAtTheFirstGameAndReadByTheNextRun)
{
    {
        // The block ends the first run: this store is gone before the file is looked at, so the
        // checks after it rest only on what was written.
        RecordsStore store(recordsPath());
        EXPECT_EQ(store.records(), Records{});
        EXPECT_EQ(store.takeProblem(), QString()) << "no file yet is no problem";
        EXPECT_FALSE(QFileInfo::exists(recordsPath())) << "nothing is written before a game ends";

        const PictureBests bests = add(store, solvedGame(m_hash, 2, 156, 9, 95));
        EXPECT_EQ(bests.score, 156);
        EXPECT_EQ(bests.seconds, 95);
        EXPECT_EQ(store.takeProblem(), QString());
    }
    const QJsonObject json = QJsonDocument::fromJson(readBytes(recordsPath())).object();
    EXPECT_EQ(json.value("version").toInt(), 1);
    EXPECT_TRUE(json.value("pictures").toObject().contains(QString::fromStdString(m_hash)));

    RecordsStore again(recordsPath());
    const DifficultyRecord record = recordOf(again.records(), m_hash, 2);
    EXPECT_EQ(record.played, 1);
    EXPECT_EQ(record.bestScore, 156);
    EXPECT_TRUE(record.solvedWithoutPeek);
    EXPECT_EQ(again.records().totals, (LifetimeTotals{1, 1, 95}));
}

// A record is keyed by the picture's bytes, not by the place of its file. Both files hash alike,
// so the second game joins the record of the first, and of the two paths only the latest is kept.
TEST_F(RecordsStoreTest, TheSamePictureUnderAnotherPathKeepsOneRecordAndItsNewPath)
{
    const QByteArray picture("the same picture's bytes");
    test::writeBytes(inDir("first.bmp"), picture);
    ASSERT_TRUE(QDir().mkpath(inDir("moved")));
    test::writeBytes(inDir("moved/renamed.bmp"), picture);
    const std::optional<QString> first = hashFileContent(inDir("first.bmp"));
    const std::optional<QString> second = hashFileContent(inDir("moved/renamed.bmp"));
    ASSERT_TRUE(first && second);
    ASSERT_EQ(*first, *second);

    RecordsStore store(recordsPath());
    add(store, {FinishedGame{3, true, 400, 7, 50, 0}, first->toStdString(), inDir("first.bmp").toStdString()});
    const PictureBests bests =
        add(store, {FinishedGame{3, true, 320, 9, 80, 1}, second->toStdString(), inDir("moved/renamed.bmp").toStdString()});
    EXPECT_EQ(bests.score, 400) << "the best of the game under the first path counts";
    EXPECT_EQ(bests.seconds, 50);

    RecordsStore reread(recordsPath());
    ASSERT_EQ(reread.records().pictures.size(), 1U);
    const PictureRecord record = reread.records().pictures.begin()->second;
    EXPECT_EQ(record.lastPath, inDir("moved/renamed.bmp").toStdString());
    EXPECT_EQ(record.difficulties[2].played, 2);
}

// Whatever stands at the path and is no records file is renamed, not deleted or written over. The
// store then holds empty records, tells of it once, and the next game makes a good file at the
// path that came free.
TEST_F(RecordsStoreTest, ADamagedFileIsMovedAsideAndTheRecordsStartEmpty)
{
    struct Case {
        const char* name;
        std::function<void(const QString&)> damage;
        bool keptByteForByte;
    };
    // Two rows are well-formed JSON: one has a list where pictures should be an object, the other
    // a version that is not 1. They are set aside like plain garbage, so records in a form this
    // store does not know survive for a program that does.
    const Case cases[] = {
        {"not JSON", [](const QString& p) { test::writeBytes(p, QByteArray("\x89PNG\r\n\x1a\n garbage", 17)); }, true},
        {"empty", [](const QString& p) { test::writeBytes(p, QByteArray()); }, true},
        {"another shape", [](const QString& p) { test::writeBytes(p, "{\"version\":1,\"pictures\":[]}"); }, true},
        {"a newer version", [](const QString& p) { test::writeBytes(p, "{\"version\":2,\"totals\":{},\"pictures\":{}}"); }, true},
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
        // Asking for the records waits for the first read, so the message is there to be taken on
        // the next line.
        EXPECT_EQ(store.records(), Records{});
        const QString problem = store.takeProblem();
        EXPECT_TRUE(problem.contains(QStringLiteral("moved to ") + path + QStringLiteral(".broken"))) << problem.toStdString();
        EXPECT_TRUE(problem.contains(QStringLiteral("starts with empty records"))) << problem.toStdString();
        EXPECT_EQ(store.takeProblem(), QString()) << "said once";
        EXPECT_TRUE(QFileInfo::exists(path + QStringLiteral(".broken")));
        if (c.keptByteForByte) {
            EXPECT_EQ(readBytes(path + QStringLiteral(".broken")), damaged);
        }

        add(store, solvedGame(m_hash, 1, 100, 7, 10));
        EXPECT_EQ(store.takeProblem(), QString());
        EXPECT_EQ(gamesInFile(path), 1);
    }
}

// With .broken taken, the next name tried ends in .2, so both damaged files survive, each with its
// own bytes.
TEST_F(RecordsStoreTest, AnEarlierDamagedFileIsNotWrittenOver)
{
    makeDataFolder();
    test::writeBytes(recordsPath() + ".broken", "first damage");
    test::writeBytes(recordsPath(), "second damage");
    RecordsStore store(recordsPath());
    // takeProblem() comes next with no other call before it, so the wait for the first read is
    // made here.
    store.loaded().waitForFinished();
    EXPECT_TRUE(store.takeProblem().contains(recordsPath() + ".broken.2"));
    EXPECT_EQ(readBytes(recordsPath() + ".broken"), "first damage");
    EXPECT_EQ(readBytes(recordsPath() + ".broken.2"), "second damage");
}

// Unlike damage met at the start, this leaves the store with games in memory. The damaged file is
// moved aside and a new one is written from memory: 2 games from before and the one just ended
// make 3.
TEST_F(RecordsStoreTest, AFileDamagedWhileTheGameRunsIsReplacedByWhatTheGameHolds)
{
    RecordsStore store(recordsPath());
    add(store, solvedGame(m_hash, 1, 100, 7, 10));
    add(store, solvedGame(m_hash, 1, 90, 8, 12));
    // Both writes are over by now, since add() waits for each result, so nothing of the store's
    // own can overwrite this before the next game.
    test::writeBytes(recordsPath(), "scribbled over");

    const PictureBests bests = add(store, quitGame(m_hash, 1, 2, 5));
    EXPECT_EQ(bests.score, 100) << "the games before the damage still count";
    const QString problem = store.takeProblem();
    EXPECT_TRUE(problem.contains(QStringLiteral("written in its place"))) << problem.toStdString();
    EXPECT_EQ(readBytes(recordsPath() + ".broken"), "scribbled over");
    EXPECT_EQ(gamesInFile(recordsPath()), 3);
}

// A failed write loses nothing: games pile up in memory, and the first write that works takes them
// along. The two rows fail at different steps, one at making the folder and one at taking the
// lock.
TEST_F(RecordsStoreTest, AFileThatCannotBeWrittenIsToldOnceAndTheGamesAreKeptUntilItCanBe)
{
    struct Case {
        const char* name;
        const char* reason;
        std::function<void()> block;
        std::function<void()> unblock;
    };
    // A folder that is a file: no one, root included, can make a file in it.
    const QString blocker = inDir("data");
    // Another copy that holds the lock for longer than a write waits.
    QLockFile otherCopy(recordsPath() + QStringLiteral(".lock"));
    const Case cases[] = {
        {"a folder that is a file", "could not be made", [&] { test::writeBytes(blocker, "in the way"); },
         [&] { ASSERT_TRUE(QFile::remove(blocker)); }},
        {"another copy holds the lock", "another copy of the game holds",
         [&] {
             makeDataFolder();
             ASSERT_TRUE(otherCopy.tryLock(0));
         },
         [&] { otherCopy.unlock(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both rows work in m_dir, whose paths blocker and otherCopy already carry, so the folder
        // is emptied and made again between them instead of being replaced by another.
        QDir(m_dir.path()).removeRecursively();
        ASSERT_TRUE(QDir().mkpath(m_dir.path()));
        c.block();
        // With no time to wait, a held lock fails the write at once.
        RecordsStore store(recordsPath(), std::chrono::milliseconds(0));
        store.loaded().waitForFinished();
        EXPECT_EQ(store.takeProblem(), QString()) << "reading finds no file: nothing to say yet";
        add(store, solvedGame(m_hash, 2, 200, 9, 60));
        const QString problem = store.takeProblem();
        EXPECT_TRUE(problem.contains(QStringLiteral("could not be saved to ") + recordsPath())) << problem.toStdString();
        EXPECT_TRUE(problem.contains(QString::fromLatin1(c.reason))) << problem.toStdString();
        EXPECT_TRUE(problem.contains(QStringLiteral("kept in memory"))) << problem.toStdString();

        // 180 points in 70 seconds beat neither 200 nor 60, so the bests can only come from the
        // game that was not saved. The seconds add up to 60 + 70 = 130.
        const PictureBests bests = add(store, solvedGame(m_hash, 2, 180, 8, 70));
        EXPECT_EQ(store.takeProblem(), QString()) << "said once";
        EXPECT_EQ(bests, (PictureBests{200, 60})) << "the unsaved game still counts";
        EXPECT_EQ(store.records().totals, (LifetimeTotals{2, 2, 130}));
        EXPECT_FALSE(QFileInfo::exists(recordsPath()));

        // The file can be written again: the games kept in memory are written with the next one.
        c.unblock();
        add(store, quitGame(m_hash, 2, 1, 3));
        EXPECT_EQ(store.takeProblem(), QString());
        EXPECT_EQ(gamesInFile(recordsPath()), 3);
    }
}

// One row has a good file that cannot be replaced, the other a damaged file that cannot be moved.
// In both the file must stay as it is, byte for byte, while the games go on counting in memory.
TEST_F(RecordsStoreTest, AReadOnlyFolderKeepsItsFileAsItIsAndTheGamesInMemory)
{
    // The folder's refusals, made at the file layer: permissions do not stop root.
    const auto refuse = [](const QString&, const QByteArray&, QString& error) {
        error = QStringLiteral("Permission denied");
        return false;
    };
    struct Case {
        const char* name;
        QByteArray file;
        FileWrites writes;
        // Games held after the first one is added: the good file brings 1, so 2; the damaged one
        // brings none, so 1. The second game then makes it one more.
        std::int64_t gamesInMemory;
        const char* told;
    };
    Records one;
    addGame(one, solvedGame(m_hash, 1, 100, 7, 10));
    const Case cases[] = {
        {"good records", recordsToJson(one), FileWrites{.replace = refuse}, 2, "could not be saved"},
        // It cannot be moved aside, so it must not be written over either, though it could be.
        {"a damaged file", "damaged", FileWrites{.moveAside = [](const QString&) { return QString(); }}, 1,
         "nor moved aside"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("records.json"));
        test::writeBytes(path, c.file);

        RecordsStore store(path, RecordsStore::kLockWait, c.writes);
        add(store, solvedGame(m_hash, 1, 100, 6, 8));
        const QString problem = store.takeProblem();
        EXPECT_TRUE(problem.contains(QString::fromLatin1(c.told))) << problem.toStdString();
        add(store, solvedGame(m_hash, 1, 100, 6, 8));
        EXPECT_EQ(store.takeProblem(), QString()) << "said once";
        EXPECT_EQ(store.records().totals.games, c.gamesInMemory + 1);
        EXPECT_EQ(recordOf(store.records(), m_hash, 1).fewestMoves, 6);
        EXPECT_EQ(readBytes(path), c.file);
    }
}

// Both stores are made before any game, so each starts empty and learns of the other's games only
// by reading the file again. The count in the file goes 1, 2, 3, while the second store stays at 2
// until it is refreshed.
TEST_F(RecordsStoreTest, TwoCopiesOfTheGameKeepEachOthersGames)
{
    RecordsStore first(recordsPath());
    RecordsStore second(recordsPath());
    const std::string other = hashOf("picture B");
    add(first, solvedGame(m_hash, 1, 100, 7, 10));
    add(second, solvedGame(other, 2, 150, 9, 20));
    add(first, solvedGame(m_hash, 1, 80, 9, 30));

    EXPECT_EQ(second.records().totals.games, 2) << "the first copy's game is read before writing";
    EXPECT_EQ(first.records().totals.games, 3);
    second.refresh().waitForFinished();
    EXPECT_EQ(second.records(), first.records());
    EXPECT_EQ(gamesInFile(recordsPath()), 3);
    EXPECT_EQ(RecordsStore(recordsPath()).records().pictures.size(), 2U);
}

// The order matters: lock, read, add, write. The test holds the lock, lets the store come to wait
// for it, writes a file as the other copy would, and lets go. The store must then add its game to
// that file.
TEST_F(RecordsStoreTest, AWriteWaitsForAnotherCopysLockAndAddsToWhatThatCopyWroteMeanwhile)
{
    // Waits long enough for the test to write as the other copy, however slowly it runs.
    RecordsStore store(recordsPath(), std::chrono::minutes(1));
    makeDataFolder();
    QLockFile otherCopy(recordsPath() + QStringLiteral(".lock"));
    ASSERT_TRUE(otherCopy.tryLock(0));
    // Not through add(), which would wait for the result on this thread, the one that holds the
    // lock the store needs.
    QFuture<PictureBests> mine = store.addGame(solvedGame(m_hash, 1, 100, 7, 10));
    // However slowly the worker starts on a loaded machine; the wait ends as soon as it is there.
    ASSERT_TRUE(QTest::qWaitFor([&] { return store.waitingForLock(); }, 60000)) << "the write takes the lock first";

    // Without the lock, the store would have read the file by now and would write over this.
    Records theirs;
    // Their 150 points took 30 seconds and mine, 100, took 10, so the bests expected below, 150
    // and 10, take one value from each copy.
    addGame(theirs, solvedGame(m_hash, 1, 150, 9, 30));
    addGame(theirs, quitGame(hashOf("picture B"), 3, 2, 5));
    test::writeBytes(recordsPath(), recordsToJson(theirs));
    EXPECT_FALSE(mine.isFinished());
    otherCopy.unlock();

    EXPECT_EQ(mine.result(), (PictureBests{150, 10})) << "the other copy's game counts in the bests";
    EXPECT_EQ(store.takeProblem(), QString());
    EXPECT_EQ(gamesInFile(recordsPath()), 3);
    EXPECT_EQ(recordOf(store.records(), m_hash, 1).played, 2);
    EXPECT_EQ(store.records(), RecordsStore(recordsPath()).records());
}

// Reading takes no lock; only moving a damaged file aside does. So good records can be read while
// another copy holds the lock, and a damaged file keeps the background work waiting and not the
// thread that made the store.
TEST_F(RecordsStoreTest, TheFirstReadNeverHoldsUpWhereTheStoreIsMadeWhileAnotherCopyHoldsTheLock)
{
    Records theirs;
    addGame(theirs, solvedGame(m_hash, 3, 300, 9, 40));
    struct Case {
        const char* name;
        QByteArray file;
        bool waitsForTheLock; // to move the file aside
        std::int64_t gamesAfterMine;
    };
    const Case cases[] = {
        {"good records", recordsToJson(theirs), false, 2},
        {"a damaged file", "damaged", true, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("records.json"));
        test::writeBytes(path, c.file);
        QLockFile otherCopy(path + QStringLiteral(".lock"));
        ASSERT_TRUE(otherCopy.tryLock(0));

        // Made where a read at once would have waited the whole minute.
        RecordsStore store(path, std::chrono::minutes(1));
        ASSERT_TRUE(QTest::qWaitFor([&] { return store.loaded().isFinished() || store.waitingForLock(); }, 60000));
        EXPECT_EQ(store.waitingForLock(), c.waitsForTheLock);
        // With the damaged file the first read is still waiting for the lock this thread holds, so
        // asking for the records here would wait as well.
        if (!c.waitsForTheLock) {
            EXPECT_EQ(store.records(), theirs);
        }
        QFuture<PictureBests> mine = store.addGame(solvedGame(m_hash, 3, 200, 12, 50));
        otherCopy.unlock();

        mine.waitForFinished();
        EXPECT_EQ(c.waitsForTheLock, store.takeProblem().contains(QStringLiteral("moved to")));
        EXPECT_EQ(gamesInFile(path), c.gamesAfterMine);
        EXPECT_EQ(readBytes(path + QStringLiteral(".broken")), c.waitsForTheLock ? c.file : QByteArray());
    }
}

TEST_F(RecordsStoreTest, WritersAtTheSameMomentLoseNoGame)
{
    // Two copies of the game writing as fast as they can, each on its own threads.
    constexpr int kGamesEach = 25;
    const auto play = [this](const std::string& hash) {
        RecordsStore store(recordsPath());
        // The difficulty runs 1, 2, 3, 4 and round again, so the 25 games fall 7, 6, 6 and 6 on
        // the four of them. The sum checked at the end must give 25 for the picture.
        for (int i = 0; i < kGamesEach; ++i)
            add(store, solvedGame(hash, 1 + i % 4, 100, 7 + i, 10));
    };
    std::thread first(play, m_hash);
    std::thread second(play, hashOf("picture B"));
    first.join();
    second.join();
    RecordsStore store(recordsPath());
    EXPECT_EQ(store.takeProblem(), QString());
    const Records records = store.records();
    EXPECT_EQ(records.totals.games, 2 * kGamesEach);
    EXPECT_EQ(recordOf(records, m_hash, 1).played + recordOf(records, m_hash, 2).played +
                  recordOf(records, m_hash, 3).played + recordOf(records, m_hash, 4).played,
              kGamesEach);
}

TEST_F(RecordsStoreTest, ClearEmptiesTheFileForEveryCopy)
{
    RecordsStore first(recordsPath());
    RecordsStore second(recordsPath());
    add(first, solvedGame(m_hash, 1, 100, 7, 10));
    add(second, solvedGame(m_hash, 2, 200, 7, 10));

    EXPECT_TRUE(first.clear().result());
    EXPECT_EQ(first.records(), Records{});
    EXPECT_EQ(RecordsStore(recordsPath()).records(), Records{}) << "the file holds empty records";
    EXPECT_EQ(gamesInFile(recordsPath()), 0);

    // The other copy still holds the cleared games in memory; they must not come back.
    const PictureBests bests = add(second, quitGame(m_hash, 2, 1, 4));
    // The 200 points were scored at this same difficulty, so a store that added to its own memory
    // would return them. The count below would be 3 and not 1.
    EXPECT_EQ(bests.score, std::nullopt);
    EXPECT_EQ(gamesInFile(recordsPath()), 1);
}

// clear() returns false when the file could not be written, but the records are empty all the
// same, and the games still waiting to be saved are dropped with them.
TEST_F(RecordsStoreTest, AClearThatCannotBeWrittenStillEmptiesTheRecordsInMemory)
{
    const QString blocker = inDir("data");
    test::writeBytes(blocker, "in the way");
    RecordsStore store(recordsPath());
    add(store, solvedGame(m_hash, 1, 100, 7, 10));
    EXPECT_FALSE(store.clear().result());
    EXPECT_EQ(store.records(), Records{});

    ASSERT_TRUE(QFile::remove(blocker));
    add(store, quitGame(m_hash, 1, 1, 1));
    EXPECT_EQ(gamesInFile(recordsPath()), 1) << "the game cleared before is not written later";
}

} // namespace
} // namespace tamri
