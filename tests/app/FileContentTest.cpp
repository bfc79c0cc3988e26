// The picture's hash that keys the records, and the reading that never waits on a FIFO.
#include "platform/FileContent.h"
#include "tests/support/PictureFiles.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace tamri {
namespace {

TEST(FileContentHash, IsTheSha256OfTheBytesReadInBlocks)
{
    QTemporaryDir dir;
    const auto file = [&](const char* name, const QByteArray& bytes) {
        const QString path = dir.filePath(QString::fromLatin1(name));
        test::writeBytes(path, bytes);
        return path;
    };
    EXPECT_EQ(hashFileContent(file("abc", "abc")),
              QStringLiteral("ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"));
    EXPECT_EQ(hashFileContent(file("empty", QByteArray())),
              QStringLiteral("e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"));
    // Several blocks and a part of one.
    QByteArray large(700 * 1024 + 13, '\0');
    for (qsizetype i = 0; i < large.size(); ++i)
        large[i] = static_cast<char>((i * 7919) >> 3);
    EXPECT_EQ(hashFileContent(file("large", large)), hashBytes(large));
    EXPECT_NE(hashFileContent(file("other", "abd")), hashFileContent(dir.filePath("abc")));
}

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
    EXPECT_FALSE(content.missing);
    EXPECT_EQ(content.error, QStringLiteral("it is not a regular file"));
    EXPECT_TRUE(readRegularFile(dir.filePath(QStringLiteral("missing")), 100).missing);
}

} // namespace
} // namespace tamri
