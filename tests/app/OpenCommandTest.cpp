// File Open on every kind of path a player (or a stale recent-file entry) can hand it.
#include "opening/OpenCommand.h"
#include "picture/CTAMRIDoc.h"
#include "tests/support/BmpWriter.h"
#include "tests/support/BytesRead.h"
#include "tests/support/PictureFiles.h"
#include "tests/support/WithoutFileOverride.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

namespace tamri {
namespace {

class OpenCommand : public ::testing::Test {
protected:
    QString picture(const QString& name, int width, int height, std::optional<std::size_t> truncateTo = {})
    {
        test::BmpOptions options;
        options.truncateTo = truncateTo;
        const QString path = m_dir.filePath(name);
        test::writeFile(path.toStdString(), test::writeBmp(test::patternImage(width, height), options));
        return path;
    }
    void SetUp() override
    {
        m_doc.setScreenSize(1024, 768);
    }

    QTemporaryDir m_dir;
    CTAMRIDoc m_doc;
};

TEST_F(OpenCommand, ReadsAPictureOnceAndNotAgainUnderTheSamePath)
{
    const QString path = picture("a.bmp", 1024, 768);
    const OpenOutcome first = openPicture(m_doc, path);
    EXPECT_EQ(first.result, OpenResult::Opened);
    EXPECT_EQ(first.path, path);
    EXPECT_EQ(m_doc.GetPathName(), path.toStdString());
    // The picture as one value: what it is, and the picture the game plays.
    ASSERT_TRUE(first.picture);
    EXPECT_EQ(first.picture->path, path);
    EXPECT_EQ(first.picture->shape, PictureShape::ShowWhole);
    ASSERT_TRUE(first.picture->news);
    EXPECT_EQ(first.picture->news->path, path.toStdString());
    EXPECT_EQ(first.picture->news->status, LoadStatus::Accepted);
    ASSERT_TRUE(first.picture->news->image);
    EXPECT_EQ(first.picture->news->image->pixels, m_doc.pixels());

    const OpenOutcome again = openPicture(m_doc, path);
    EXPECT_EQ(again.result, OpenResult::SamePath);
    EXPECT_FALSE(again.picture) << "not read again";
    // The same file under another spelling of its path is the same path once resolved.
    EXPECT_EQ(openPicture(m_doc, m_dir.path() + "/./a.bmp").result, OpenResult::SamePath);
    // Linux names are case-sensitive: A.BMP is another file.
    EXPECT_EQ(openPicture(m_doc, m_dir.filePath("A.BMP")).result, OpenResult::CannotOpen);
}

TEST_F(OpenCommand, FailuresAreToldAtOnceAndLeaveThePictureAsItWas)
{
    ASSERT_EQ(openPicture(m_doc, picture("good.bmp", 1024, 768)).result, OpenResult::Opened);
    const std::vector<Colour> pixels = m_doc.pixels();

    const QString fifo = m_dir.filePath("pipe.bmp");
    ASSERT_EQ(mkfifo(fifo.toLocal8Bit().constData(), 0600), 0);
    QDir(m_dir.path()).mkdir("folder.bmp");
    struct Case {
        QString path;
        OpenResult result;
        bool forgetRecent;
    };
    const Case cases[] = {
        {m_dir.filePath("missing.bmp"), OpenResult::CannotOpen, true},
        {m_dir.filePath("folder.bmp"), OpenResult::CannotOpen, false},
        {fifo, OpenResult::CannotOpen, false},
        {"/dev/zero", OpenResult::CannotOpen, false},
        {picture("cut.bmp", 1024, 768, 54 + 3 * 1024 * 100), OpenResult::UnexpectedFormat, false},
    };
    for (const Case& c : cases) {
        m_doc.SetPathName("/previous.bmp");
        OpenOutcome outcome;
        const std::optional<std::uint64_t> read =
            test::bytesReadDuring([&] { outcome = openPicture(m_doc, c.path); });
        if (read) {
            EXPECT_LT(*read, test::kMiB) << "nothing blocks: " << c.path.toStdString();
        }
        EXPECT_EQ(outcome.result, c.result) << c.path.toStdString();
        EXPECT_EQ(outcome.forgetRecent, c.forgetRecent) << c.path.toStdString();
        EXPECT_FALSE(outcome.message.isEmpty());
        EXPECT_EQ(m_doc.pixels(), pixels) << "the picture is intact after " << c.path.toStdString();
        EXPECT_EQ(m_doc.width(), 1024);
        EXPECT_FALSE(outcome.picture) << "no picture is handed on";
        if (c.result == OpenResult::UnexpectedFormat) {
            EXPECT_TRUE(outcome.message.startsWith("Unexpected file format.")) << outcome.message.toStdString();
            EXPECT_TRUE(outcome.message.contains(outcome.path)) << "the message names the file";
            EXPECT_EQ(m_doc.GetPathName(), "") << "the document is untitled again";
        } else {
            EXPECT_EQ(m_doc.GetPathName(), "/previous.bmp");
        }
    }
}

TEST_F(OpenCommand, AnUnreadableFileIsToldAsSuch)
{
    const QString path = picture("secret.bmp", 1024, 768);
    ASSERT_EQ(chmod(path.toLocal8Bit().constData(), 0), 0);
    const test::WithoutFileOverride asAnyone;
    ASSERT_TRUE(asAnyone.active());
    const OpenOutcome outcome = openPicture(m_doc, path);
    EXPECT_EQ(outcome.result, OpenResult::CannotOpen);
    EXPECT_TRUE(outcome.message.contains("ermission")) << outcome.message.toStdString();
}

TEST_F(OpenCommand, AnEmptyFileOpensWithoutBeingRead)
{
    QFile empty(m_dir.filePath("empty.bmp"));
    ASSERT_TRUE(empty.open(QIODevice::WriteOnly));
    empty.close();
    EXPECT_EQ(openPicture(m_doc, empty.fileName()).result, OpenResult::Opened);
    EXPECT_EQ(m_doc.GetPathName(), empty.fileName().toStdString());
    EXPECT_FALSE(m_doc.newPicture());
}

TEST_F(OpenCommand, TheContentChoosesTheReaderNeverTheName)
{
    const QImage source = test::sourcePicture(1024, 768);
    const QString bitmap = m_dir.filePath("picture.bmp");
    test::writeBytes(bitmap, test::bmp24Of(source));
    ASSERT_EQ(openPicture(m_doc, bitmap).result, OpenResult::Opened);
    const std::vector<Colour> expected = m_doc.pixels();

    const struct {
        const char* name;
        QByteArray bytes;
        OpenResult result;
    } cases[] = {
        {"png-named.bmp", test::encoded(source, "png"), OpenResult::Opened},
        {"bitmap-named.png", test::bmp24Of(source), OpenResult::Opened},
        {"bitmap-named.txt", test::bmp24Of(source), OpenResult::Opened},
        // Not a bitmap by its content: never the bitmap reader's "size out of range".
        {"text-named.bmp", "Dear player, this is a letter and not a picture.", OpenResult::UnexpectedFormat},
    };
    for (const auto& c : cases) {
        const QString path = m_dir.filePath(c.name);
        test::writeBytes(path, c.bytes);
        const OpenOutcome outcome = openPicture(m_doc, path);
        EXPECT_EQ(outcome.result, c.result) << c.name;
        EXPECT_EQ(m_doc.loadStatus(), LoadStatus::Accepted) << c.name;
        if (c.result == OpenResult::Opened) {
            EXPECT_TRUE(m_doc.newPicture()) << c.name;
            EXPECT_EQ(m_doc.pixels(), expected) << c.name;
        } else {
            EXPECT_TRUE(outcome.message.startsWith("Unexpected file format.")) << c.name;
            EXPECT_TRUE(outcome.message.contains(outcome.path)) << c.name;
            EXPECT_TRUE(outcome.message.contains("JPEG, PNG")) << "what the game reads";
        }
    }
}

} // namespace
} // namespace tamri
