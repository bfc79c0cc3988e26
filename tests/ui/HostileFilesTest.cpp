// Files from anywhere: each hostile file is opened during a game in play, and by the real
// program from its command line. The game says what is wrong (or, for a bitmap of a kind its own
// reader leaves to the decoders, plays it), never crashes or hangs, and the picture and the game
// that were there before stay as they were.
#include "tests/support/ViewHarness.h"

#include "app/CMainFrame.h"
#include "app/RecentFiles.h"
#include "app/RecordsStore.h"
#include "tests/support/BmpWriter.h"
#include "tests/support/BytesRead.h"

#include <QCryptographicHash>
#include <QFile>
#include <QProcess>
#include <QSettings>
#include <QThreadPool>

#include <gtest/gtest.h>

#include <functional>
#include <random>

namespace tamri::test {
namespace {

using Bytes = std::vector<std::uint8_t>;

// A picture the size of the 1024 x 768 game area, bent by `bend`.
Bytes picture(const std::function<void(BmpOptions&)>& bend, int bits = 24, int width = 1024, int height = 768)
{
    BmpOptions options = bits == 8 ? eightBitOptions() : BmpOptions{};
    options.bitsPerPixel = bits;
    bend(options);
    return writeBmp(patternImage(width, height, 5, bits == 8), options);
}

Bytes cut(Bytes bytes, std::size_t size)
{
    bytes.resize(size);
    return bytes;
}

enum class Told {
    UnexpectedFormat, // a message box: "Unexpected file format."
    OutOfRange,       // the size message in the key-help strip; the game goes on
    Accepted,         // an odd but readable file: a new game starts
};

struct Hostile {
    const char* name;
    std::function<Bytes()> bytes;
    Told told;
};

const Bytes kGood = picture([](BmpOptions&) {});
const std::size_t kRow = 3 * 1024;

const Hostile kHostile[] = {
    {"TruncatedInTheHeader", [] { return cut(kGood, 30); }, Told::UnexpectedFormat},
    {"TruncatedInThePalette", [] { return cut(picture([](BmpOptions&) {}, 8), 54 + 500); }, Told::UnexpectedFormat},
    {"TruncatedInTheFirstRow", [] { return cut(kGood, 54 + kRow / 2); }, Told::UnexpectedFormat},
    {"TruncatedInTheMiddle", [] { return cut(kGood, 54 + kRow * 384); }, Told::UnexpectedFormat},
    {"TruncatedAtTheLastByte", [] { return cut(kGood, kGood.size() - 1); }, Told::UnexpectedFormat},
    {"ZeroWidth", [] { return picture([](BmpOptions& o) { o.biWidth = 0; }); }, Told::OutOfRange},
    {"HugeWidthAndHeight", [] { return picture([](BmpOptions& o) { o.biWidth = o.biHeight = 0x7fffffff; }); }, Told::OutOfRange},
    {"TopDownHeight", [] { return picture([](BmpOptions& o) { o.biHeight = -768; }); }, Told::Accepted},
    {"PixelsBeyondTheEnd", [] { return picture([](BmpOptions& o) { o.bfOffBits = 0x7ffffff0; }); }, Told::UnexpectedFormat},
    {"PixelsInsideTheHeader", [] { return picture([](BmpOptions& o) { o.bfOffBits = 20; }); }, Told::Accepted},
    {"NoPaletteEntries", [] { return picture([](BmpOptions& o) { o.palette.clear(); o.biClrUsed = 0; }, 8); }, Told::UnexpectedFormat},
    {"OnePaletteEntry", [] { return picture([](BmpOptions& o) { o.palette.resize(1); o.biClrUsed = 1; }, 8); }, Told::Accepted},
    {"FullPalette", [] { return picture([](BmpOptions&) {}, 8); }, Told::Accepted},
    {"PaletteOf257", [] { return picture([](BmpOptions& o) { o.palette.resize(257); o.biClrUsed = 257; }, 8); }, Told::UnexpectedFormat},
    {"HugePalette", [] { return picture([](BmpOptions& o) { o.biClrUsed = 0x40000000; }, 8); }, Told::UnexpectedFormat},
    {"OneBit", [] { return picture([](BmpOptions& o) { o.biBitCount = 1; }, 8); }, Told::Accepted},
    {"FourBit", [] { return picture([](BmpOptions& o) { o.biBitCount = 4; }, 8); }, Told::Accepted},
    {"SixteenBit", [] { return picture([](BmpOptions& o) { o.biBitCount = 16; }); }, Told::Accepted},
    {"ThirtyTwoBit", [] { return picture([](BmpOptions&) {}, 32); }, Told::Accepted},
    {"Compressed", [] { return picture([](BmpOptions& o) { o.biCompression = 1; }, 8); }, Told::Accepted},
    {"RandomBytes", [] {
         Bytes bytes(200000);
         std::mt19937 random(2026);
         for (auto& b : bytes)
             b = static_cast<std::uint8_t>(random());
         return bytes; // neither a bitmap nor any picture a decoder knows
     }, Told::UnexpectedFormat},
};

void PrintTo(const Hostile& hostile, std::ostream* out)
{
    *out << hostile.name;
}

class HostileFiles : public ::testing::TestWithParam<Hostile> {};

TEST_P(HostileFiles, DuringAGameTheGameAndPictureStayAsTheyWere)
{
    const Hostile& c = GetParam();
    ViewHarness h(QSize(1024, 768), 21);
    ASSERT_EQ(h.open(h.writePicture("good.bmp", 1024, 768)), OpenResult::Opened);
    h.view->handle(Input::previewTick());
    const std::vector<Colour> pixels = h.doc.pixels();
    const CellMap shown = h.view->state().position.board.m_mapShown;

    const QString path = h.folder.filePath(QStringLiteral("hostile.bmp"));
    writeFile(path.toStdString(), c.bytes());
    const OpenResult result = h.open(path);

    EXPECT_EQ(h.doc.pixels().size(), pixels.size());
    switch (c.told) {
    case Told::UnexpectedFormat:
        EXPECT_EQ(result, OpenResult::UnexpectedFormat);
        break;
    case Told::OutOfRange:
        EXPECT_EQ(result, OpenResult::Opened);
        EXPECT_EQ(h.doc.loadStatus(), LoadStatus::OutOfRange);
        break;
    case Told::Accepted:
        EXPECT_EQ(result, OpenResult::Opened);
        EXPECT_EQ(h.doc.loadStatus(), LoadStatus::Accepted);
        EXPECT_TRUE(h.view->previewTimerActive()) << "a new game starts";
        return;
    }
    EXPECT_EQ(h.doc.pixels(), pixels) << "the picture is intact";
    EXPECT_EQ(h.doc.width(), 1024);
    EXPECT_EQ(h.doc.height(), 768);
    EXPECT_TRUE(h.view->state().position.course.m_bGameOn) << "the game goes on";
    EXPECT_EQ(h.view->state().position.board.m_mapShown, shown);
}

TEST_P(HostileFiles, TheRealProgramSaysSoAndEndsNormally)
{
    const Hostile& c = GetParam();
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("hostile.bmp"));
    writeFile(path.toStdString(), c.bytes());

    QProcess game;
    runProgram(game, {"--size", "1024x768", path}, folder.filePath("config"), true);
    ASSERT_EQ(game.state(), QProcess::NotRunning) << "the game hangs on " << c.name;
    const QString errors = QString::fromLocal8Bit(game.readAllStandardError());
    EXPECT_EQ(game.exitStatus(), QProcess::NormalExit) << errors.toStdString();
    EXPECT_EQ(game.exitCode(), 0) << errors.toStdString();
    EXPECT_FALSE(errors.contains("Sanitizer") || errors.contains("runtime error")) << errors.toStdString();
    EXPECT_EQ(errors.contains("Unexpected file format."), c.told == Told::UnexpectedFormat) << errors.toStdString();
}

INSTANTIATE_TEST_SUITE_P(All, HostileFiles, ::testing::ValuesIn(kHostile),
                         [](const auto& param) { return std::string(param.param.name); });

// All zeros, taking no disk; `head` at its start.
void makeSparse(const QString& path, std::span<const std::uint8_t> head, qint64 size)
{
    writeFile(path.toStdString(), head);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    ASSERT_TRUE(file.resize(size));
}

TEST(HostileFiles, ASparseTwoGigabyteFileIsReadNoFurtherThanItsHeader)
{
    ViewHarness h(QSize(1024, 768), 21);
    const QString path = h.folder.filePath(QStringLiteral("sparse.bmp"));
    makeSparse(path, {}, qint64(2) << 30);
    const std::optional<std::uint64_t> read = bytesReadDuring([&] {
        EXPECT_EQ(h.open(path), OpenResult::UnexpectedFormat) << "zeros are no picture";
    });
    EXPECT_EQ(h.doc.loadStatus(), LoadStatus::Accepted);
    if (!read)
        GTEST_SKIP() << "no /proc/thread-self/io to count the bytes read";
    EXPECT_LT(*read, 4 * kMiB) << "of 2048 MiB";
}

// A picture, then a hole to 1 GiB: the picture's reader stops at the picture's end, but the
// records key the game by the hash of every byte, which takes seconds to read.
TEST(HostileFiles, AGigabyteBehindAPictureKeepsNeitherTheWindowWaitingNorTheGameFromItsRecord)
{
    constexpr qint64 kSize = qint64(1) << 30;
    ViewHarness h(QSize(1280, 1024), 21);
    const Bytes bitmap = writeBmp(patternImage(1200, 900, 5));
    const QString path = h.folder.filePath(QStringLiteral("huge.bmp"));
    makeSparse(path, bitmap, kSize);
    QSettings settings(h.folder.filePath("settings.ini"), QSettings::IniFormat);
    RecentFiles recent(settings);
    RecordsStore records(h.folder.filePath("records.json"));
    CTAMRIView* view = h.view.release(); // the frame owns its view
    CMainFrame frame(h.doc, *view, recent);
    frame.keepRecordsIn(records);

    const std::optional<std::uint64_t> read = bytesReadDuring([&] { frame.openFile(path); });
    ASSERT_EQ(h.doc.loadStatus(), LoadStatus::Accepted);
    ASSERT_TRUE(view->previewTimerActive()) << "a game starts";
    if (read) {
        EXPECT_LT(*read, 16 * kMiB) << "of 1024 MiB, for a picture of " << bitmap.size() << " bytes";
    }

    // From what was written, not from the file.
    QCryptographicHash whole(QCryptographicHash::Sha256);
    whole.addData(QByteArrayView(bitmap.data(), static_cast<qsizetype>(bitmap.size())));
    const QByteArray zeros(64 * kMiB, '\0');
    for (qint64 left = kSize - static_cast<qint64>(bitmap.size()); left > 0; left -= zeros.size())
        whole.addData(QByteArrayView(zeros).first(std::min<qint64>(left, zeros.size())));

    ASSERT_TRUE(QThreadPool::globalInstance()->waitForDone(300000)) << "the hash never ended";
    view->handle(Input::previewTick());
    ModalCloser closer;
    h.key(Qt::Key_End);
    ASSERT_EQ(closer.summaries.size(), 1U);
    const Records kept = records.records();
    ASSERT_EQ(kept.pictures.size(), 1U);
    EXPECT_EQ(kept.pictures.begin()->first, whole.result().toHex().toStdString());
    EXPECT_EQ(kept.pictures.begin()->second.lastPath, path.toStdString());
    if (!read)
        GTEST_SKIP() << "no /proc/thread-self/io to count the bytes read";
}

} // namespace
} // namespace tamri::test
