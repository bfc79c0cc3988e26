// The keeper as the main window drives it: a picture opened, then the games closed on it, each
// handed over at once and answered later through the event loop.
#include "app/RecordsKeeper.h"
#include "app/RecordsStore.h"
#include "tests/app/RecordsTestSupport.h"
#include "tests/support/BytesRead.h"
#include "tests/support/PictureFiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QTemporaryDir>
#include <QTest>
#include <QThreadPool>

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace tamri {
namespace {

using test::gamesInFile;
using test::hashOf;
using test::pictureAt;
using test::recordOf;

// Long enough for any answer on a loaded machine; the waits end as soon as the answer is there.
constexpr int kAnswerWaitMs = 120000;

class RecordsKeeperTest : public ::testing::Test {
protected:
    static constexpr qint64 kGiB = qint64(1) << 30;

    QString recordsPath() const { return m_dir.filePath(QStringLiteral("data/records.json")); }
    QString inDir(const char* name) const { return m_dir.filePath(QString::fromLatin1(name)); }

    static FinishedGame aGame(bool solved = false, int score = 0, Seconds seconds = 60)
    {
        return FinishedGame{2, solved, score, 5, seconds, 0};
    }

    // Hands the game over and waits for the answer, which never comes inside record().
    static PictureBests recordAndWait(RecordsKeeper& keeper, const FinishedGame& game)
    {
        std::optional<PictureBests> answer;
        keeper.record(game, [&answer](PictureBests bests) { answer = bests; });
        EXPECT_FALSE(answer) << "answered inside record()";
        EXPECT_TRUE(QTest::qWaitFor([&] { return answer.has_value(); }, kAnswerWaitMs));
        return answer.value_or(PictureBests{});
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
    static std::map<std::string, std::int64_t> playedByHash(const RecordsStore& store)
    {
        std::map<std::string, std::int64_t> played;
        for (const auto& [hash, picture] : store.records().pictures)
            played[hash] = picture.difficulties[1].played;
        return played;
    }

    QTemporaryDir m_dir;
};

TEST_F(RecordsKeeperTest, KeysEachGameByTheSha256OfTheWholeFileAsItWasOpened)
{
    QByteArray blocks(700 * 1024 + 13, '\0'); // several of the hash's blocks and a part of one
    for (qsizetype i = 0; i < blocks.size(); ++i)
        blocks[i] = static_cast<char>((i * 7919) >> 3);
    const struct {
        const char* name;
        std::optional<QByteArray> bytes; // none: there is no such file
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
            test::writeBytes(path, *c.bytes);
        RecordsStore store(path + QStringLiteral(".records.json"));
        RecordsKeeper keeper(store);
        keeper.setPicture(pictureAt(path));
        if (c.removedOnceOpened) {
            ASSERT_TRUE(QFile::remove(path));
        }
        recordAndWait(keeper, aGame());

        const Records records = store.records();
        EXPECT_EQ(records.totals.games, 1);
        if (!c.bytes) {
            EXPECT_TRUE(records.pictures.empty()) << "an unreadable picture counts in the totals only";
            continue;
        }
        ASSERT_EQ(records.pictures.size(), 1U);
        const auto& [hash, picture] = *records.pictures.begin();
        EXPECT_EQ(hash, hashBytes(*c.bytes).toStdString());
        EXPECT_EQ(picture.lastPath, path.toStdString());
    }
}

TEST_F(RecordsKeeperTest, AnEarlierPicturesHashNeverReachesTheGamesOfTheNext)
{
    // Large enough that its hash is still under way when the next picture opens.
    const QString first = sparseFile("first.bmp", "first", kGiB);
    test::writeBytes(inDir("second.bmp"), "second");
    test::writeBytes(inDir("third.bmp"), "third");
    RecordsStore store(recordsPath());
    RecordsKeeper keeper(store);

    keeper.setPicture(pictureAt(first));
    keeper.setPicture(pictureAt(inDir("second.bmp")));
    recordAndWait(keeper, aGame());
    recordAndWait(keeper, aGame()); // played again without opening it again
    // The last hash taken and the one under way both belong to pictures before this one.
    keeper.setPicture(pictureAt(inDir("third.bmp")));
    keeper.setPicture(pictureAt(inDir("missing.bmp")));
    recordAndWait(keeper, aGame());

    EXPECT_EQ(playedByHash(store), (std::map<std::string, std::int64_t>{{hashOf("second"), 2}}));
    EXPECT_EQ(store.records().totals.games, 3);
}

TEST_F(RecordsKeeperTest, AHashNoLongerWantedStopsWithoutReadingTheRestOfTheFile)
{
    const QString huge = sparseFile("huge.bmp", "huge", kGiB);
    test::writeBytes(inDir("small.bmp"), "small");
    const struct {
        const char* name;
        std::function<void(RecordsKeeper&)> then;
    } cases[] = {
        {"another picture opens", [this](RecordsKeeper& keeper) { keeper.setPicture(pictureAt(inDir("small.bmp"))); }},
        {"the keeper goes with its window", [](RecordsKeeper&) {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<std::uint64_t> read = test::bytesReadDuring(
            [&] {
                {
                    RecordsStore store(recordsPath());
                    RecordsKeeper keeper(store);
                    keeper.setPicture(pictureAt(huge));
                    c.then(keeper);
                }
                // The program's end waits likewise for every job still running.
                QThreadPool::globalInstance()->waitForDone();
            },
            test::Reader::ThisProcess);
        if (!read)
            GTEST_SKIP() << "no /proc/self/io to count the bytes read";
        EXPECT_LT(*read, 64 * test::kMiB) << "of a file of 1024 MiB";
    }
}

// A game waits for its picture's hash however long the file takes to read: neither another
// picture nor the program's end may cut the hash short or drop the game.
TEST_F(RecordsKeeperTest, AGameWaitingForItsPicturesHashIsNeverLost)
{
    constexpr qint64 kSize = 64 * qint64(test::kMiB); // read in a good fraction of a second
    const QString big = sparseFile("big.bmp", "big", kSize);
    QByteArray whole(kSize, '\0');
    whole.replace(0, 3, "big");
    const std::string bigHash = hashBytes(whole).toStdString();
    test::writeBytes(inDir("small.bmp"), "small");

    const struct {
        const char* name;
        bool keeperGoes; // else another picture opens
    } cases[] = {{"another picture opens", false}, {"the keeper goes with its window", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QFile::remove(recordsPath());
        RecordsStore store(recordsPath());
        std::optional<RecordsKeeper> keeper(std::in_place, store);
        keeper->setPicture(pictureAt(big));
        bool answered = false;
        keeper->record(aGame(true, 100), [&answered](PictureBests) { answered = true; });
        if (c.keeperGoes) {
            keeper.reset();
            // Nothing waited for the game but the keeper's end.
            EXPECT_EQ(recordOf(store.records(), bigHash, 2).played, 1);
            EXPECT_EQ(gamesInFile(recordsPath()), 1);
            QCoreApplication::processEvents();
            EXPECT_FALSE(answered) << "no answer once the keeper is gone";
        } else {
            keeper->setPicture(pictureAt(inDir("small.bmp")));
            ASSERT_TRUE(QTest::qWaitFor([&] { return answered; }, kAnswerWaitMs));
            EXPECT_EQ(playedByHash(store), (std::map<std::string, std::int64_t>{{bigHash, 1}}));
        }
    }
}

TEST_F(RecordsKeeperTest, RecordReturnsAtOnceAndTheAnswersComeInOrderOnceAnotherCopyLetsGo)
{
    test::writeBytes(inDir("picture.bmp"), "picture");
    RecordsStore store(recordsPath(), std::chrono::minutes(1));
    RecordsKeeper keeper(store);
    keeper.setPicture(pictureAt(inDir("picture.bmp")));
    ASSERT_TRUE(QDir().mkpath(inDir("data")));
    QLockFile otherCopy(recordsPath() + QStringLiteral(".lock"));
    ASSERT_TRUE(otherCopy.tryLock(0));

    std::vector<PictureBests> answers;
    keeper.record(aGame(true, 100, 90), [&answers](PictureBests bests) { answers.push_back(bests); });
    keeper.record(aGame(true, 80, 40), [&answers](PictureBests bests) { answers.push_back(bests); });
    // This thread runs its event loop while the store's worker waits for the file.
    ASSERT_TRUE(QTest::qWaitFor([&] { return store.waitingForLock(); }, kAnswerWaitMs));
    EXPECT_TRUE(answers.empty()) << "no answer while another copy holds the file";
    Records theirs;
    addGame(theirs, test::quitGame(hashOf("elsewhere"), 1, 3, 20));
    test::writeBytes(recordsPath(), recordsToJson(theirs));
    otherCopy.unlock();

    ASSERT_TRUE(QTest::qWaitFor([&] { return answers.size() == 2; }, kAnswerWaitMs));
    EXPECT_EQ(answers[0], (PictureBests{100, 90}));
    EXPECT_EQ(answers[1], (PictureBests{100, 40})) << "the second game's bests include the first";
    EXPECT_EQ(gamesInFile(recordsPath()), 3) << "added to the other copy's game";
}

TEST_F(RecordsKeeperTest, TellsEachProblemOnceWithItsAnswerOrAtItsEnd)
{
    // A folder that is a file: the records cannot be written until it is gone.
    const QString blocker = inDir("data");
    test::writeBytes(blocker, "in the way");
    RecordsStore store(recordsPath());
    const auto told = [](const std::string& err) {
        std::size_t count = 0;
        for (std::size_t at = err.find("could not be saved"); at != std::string::npos;
             at = err.find("could not be saved", at + 1))
            ++count;
        return count;
    };

    testing::internal::CaptureStderr();
    {
        RecordsKeeper goingAtOnce(store);
        goingAtOnce.record(aGame(), [](PictureBests) {});
    }
    EXPECT_EQ(told(testing::internal::GetCapturedStderr()), 1U) << "told as the keeper goes";

    RecordsKeeper keeper(store);
    testing::internal::CaptureStderr();
    recordAndWait(keeper, aGame());
    EXPECT_EQ(told(testing::internal::GetCapturedStderr()), 0U) << "told once";

    ASSERT_TRUE(QFile::remove(blocker));
    testing::internal::CaptureStderr();
    recordAndWait(keeper, aGame());
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(gamesInFile(recordsPath()), 3) << "the games kept in memory are written with the next";
}

} // namespace
} // namespace tamri
