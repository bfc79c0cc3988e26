// The keeper as the main window drives it: a picture opened, then the games closed on it.
#include "app/RecordsKeeper.h"
#include "app/RecordsStore.h"
#include "tests/app/RecordsTestSupport.h"
#include "tests/support/BytesRead.h"
#include "tests/support/PictureFiles.h"

#include <QFile>
#include <QTemporaryDir>
#include <QThreadPool>

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <optional>
#include <string>

namespace tamri {
namespace {

using test::hashOf;

class RecordsKeeperTest : public ::testing::Test {
protected:
    static constexpr qint64 kGiB = qint64(1) << 30;

    QString recordsPath() const { return m_dir.filePath(QStringLiteral("data/records.json")); }
    QString inDir(const char* name) const { return m_dir.filePath(QString::fromLatin1(name)); }

    static FinishedGame aGame() { return FinishedGame{2, false, 0, 5, 60, 0}; }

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
        keeper.setPicture(path);
        if (c.removedOnceOpened) {
            ASSERT_TRUE(QFile::remove(path));
        }
        keeper.record(aGame());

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

    keeper.setPicture(first);
    keeper.setPicture(inDir("second.bmp"));
    keeper.record(aGame());
    keeper.record(aGame()); // played again without opening it again
    // The last hash taken and the one under way both belong to pictures before this one.
    keeper.setPicture(inDir("third.bmp"));
    keeper.setPicture(inDir("missing.bmp"));
    keeper.record(aGame());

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
        {"another picture opens", [this](RecordsKeeper& keeper) { keeper.setPicture(inDir("small.bmp")); }},
        {"the keeper goes with its window", [](RecordsKeeper&) {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<std::uint64_t> read = test::bytesReadDuring(
            [&] {
                {
                    RecordsStore store(recordsPath());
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
        EXPECT_LT(*read, 64 * test::kMiB) << "of a file of 1024 MiB";
    }
}

} // namespace
} // namespace tamri
