/*
 * Checks that bytes in memory and bytes in a file give the same results through take, skip and
 * position. The memory source is tested first against hand-counted blocks, then serves as the
 * model for the file source, which answers the same seeded random requests beside it. The other
 * file tests cover what memory cannot show: paths refused at open with an error code, the size,
 * the buffer, and running out of bytes told apart from a failed read. A request that cannot be met
 * spends a source, so checks that go on after one start with a new source.
 */
#include "picture/ByteSource.h"

#include "tests/picture/PictureTestUtil.h"
#include "tests/support/BmpWriter.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <random>
#include <vector>

namespace tamri::test {
namespace {

// The i / 251 term keeps the pattern from repeating every 256 bytes: byte 0 is 0 but byte 256 is
// 1, so a block read from the wrong buffer-load shows up as a mismatch.
std::vector<std::uint8_t> countingBytes(std::size_t n)
{
    std::vector<std::uint8_t> bytes(n);
    for (std::size_t i = 0; i < n; ++i)
        bytes[i] = static_cast<std::uint8_t>(i * 7 + i / 251);
    return bytes;
}

// std::span has no operator==, so blocks are copied into vectors to be compared.
std::vector<std::uint8_t> toVector(std::span<const std::uint8_t> block)
{
    return {block.begin(), block.end()};
}

TEST(MemoryByteSource, HandsOutBlocksInOrderAndCountsThePosition)
{
    const auto bytes = countingBytes(10);
    MemoryByteSource source(bytes);
    const auto first = source.take(4);
    ASSERT_TRUE(first);
    EXPECT_EQ(toVector(*first), std::vector<std::uint8_t>(bytes.begin(), bytes.begin() + 4));
    EXPECT_TRUE(source.skip(3));
    const auto rest = source.take(3);
    ASSERT_TRUE(rest);
    EXPECT_EQ(toVector(*rest), std::vector<std::uint8_t>(bytes.begin() + 7, bytes.end()));
    EXPECT_EQ(source.position(), 10u);
    // All ten bytes are gone, yet a request for none still succeeds: being at the end is not the
    // same as being spent.
    EXPECT_TRUE(source.take(0));
}

TEST(MemoryByteSource, FailsWhenTooFewBytesAreLeftAndStaysSpent)
{
    const auto bytes = countingBytes(10);
    MemoryByteSource source(bytes);
    EXPECT_FALSE(source.take(11));
    // Ten bytes were left, so only the earlier failure can make this one fail.
    EXPECT_FALSE(source.take(1)); // spent
    MemoryByteSource skipping(bytes);
    EXPECT_FALSE(skipping.skip(11));
    EXPECT_FALSE(skipping.take(1));
    MemoryByteSource huge(bytes);
    EXPECT_FALSE(huge.skip(UINT64_MAX));
}

TEST(FileByteSource, ReportsAMissingFileAsAValue)
{
    TempDir dir;
    std::error_code error;
    const auto source = FileByteSource::open(dir.path("missing.bmp"), error);
    EXPECT_FALSE(source);
    EXPECT_EQ(error, std::errc::no_such_file_or_directory);
}

TEST(FileByteSource, ReportsADirectoryAsAValue)
{
    TempDir dir;
    std::error_code error;
    const auto source = FileByteSource::open(dir.path(""), error);
    EXPECT_FALSE(source);
    EXPECT_EQ(error, std::errc::is_a_directory);
}

TEST(FileByteSource, RefusesAFifoAndADeviceAtOnceInsteadOfBlocking)
{
    TempDir dir;
    const std::string fifo = dir.path("pipe.bmp").string();
    // Opening a FIFO for reading normally waits for a writer, and none ever comes here. Mode 0600
    // lets the owner read it, so permissions are not what refuses it.
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    for (const std::string& path : {fifo, std::string("/dev/zero")}) {
        std::error_code error;
        EXPECT_FALSE(FileByteSource::open(path, error)) << path; // a blocked open would hang here
        EXPECT_EQ(error, std::errc::invalid_argument) << path;
    }
}

TEST(FileByteSource, KnowsTheSizeOfARegularFileSoTheCallerCanTellAnEmptyOne)
{
    TempDir dir;
    writeFile(dir.path("empty.bmp"), {});
    writeFile(dir.path("ten.bmp"), countingBytes(10));
    std::error_code error;
    auto empty = FileByteSource::open(dir.path("empty.bmp"), error);
    ASSERT_TRUE(empty) << error.message();
    EXPECT_EQ(empty->size(), 0u);
    EXPECT_FALSE(empty->take(1));
    // Running out of bytes is an ordinary end, not a read error.
    EXPECT_FALSE(empty->readFailed());
    auto ten = FileByteSource::open(dir.path("ten.bmp"), error);
    ASSERT_TRUE(ten);
    EXPECT_EQ(ten->size(), 10u);
}

// Any sequence of takes and skips gives the same bytes and the same failures from a file,
// whatever its buffer size, as from memory.
TEST(FileByteSource, MatchesTheMemorySourceForEveryBufferSize)
{
    TempDir dir;
    const auto bytes = countingBytes(5000);
    writeFile(dir.path("data"), bytes);
    // Requests run from 0 to 299 bytes, so the small buffers are often outgrown by one request,
    // while 65536 holds the whole 5000-byte file.
    for (const std::size_t bufferBytes : {1u, 7u, 64u, 1000u, 4096u, 65536u}) {
        for (std::uint32_t seed = 1; seed <= 20; ++seed) {
            SCOPED_TRACE("buffer " + std::to_string(bufferBytes) + " seed " + std::to_string(seed));
            // The standard fixes mt19937's output for a seed, so the buffer and seed in the trace
            // are enough to replay a failure.
            std::mt19937 random(seed);
            std::error_code error;
            auto file = FileByteSource::open(dir.path("data"), error, bufferBytes);
            ASSERT_TRUE(file);
            MemoryByteSource memory(bytes);
            // Requests average about 150 bytes, so some 33 taking steps use up the file and 80
            // normally reach its end.
            for (int step = 0; step < 80; ++step) {
                const std::size_t count = random() % 300;
                // A peek shows what comes next, as far as the file goes, and takes nothing.
                if (random() % 4 == 0) {
                    const std::size_t at = std::size_t(memory.position());
                    // With 4900 bytes taken and a count of 250, only 100 can be shown. The inner
                    // min keeps the unsigned subtraction from wrapping.
                    const std::size_t shown = std::min(count, bytes.size() - std::min(at, bytes.size()));
                    ASSERT_EQ(toVector(file->peek(count)),
                              std::vector<std::uint8_t>(bytes.begin() + std::ptrdiff_t(at),
                                                        bytes.begin() + std::ptrdiff_t(at + shown)));
                    ASSERT_EQ(file->position(), memory.position());
                }
                bool ok = false;
                if (random() % 3 == 0) {
                    ok = file->skip(count);
                    ASSERT_EQ(ok, memory.skip(count));
                } else {
                    const auto a = file->take(count);
                    const auto b = memory.take(count);
                    ASSERT_EQ(a.has_value(), b.has_value());
                    ok = a.has_value();
                    if (ok) {
                        ASSERT_EQ(toVector(*a), toVector(*b));
                    }
                }
                // Leaving the loop here also means positions are compared only after requests that
                // succeeded.
                if (!ok) { // both ran out at the same request, and both stay spent
                    EXPECT_FALSE(file->take(0 + 1));
                    break;
                }
                ASSERT_EQ(file->position(), memory.position());
            }
        }
    }
}

TEST(FileByteSource, GrowsItsBufferForABlockLargerThanTheBuffer)
{
    TempDir dir;
    const auto bytes = countingBytes(1000);
    writeFile(dir.path("data"), bytes);
    std::error_code error;
    auto file = FileByteSource::open(dir.path("data"), error, 16);
    ASSERT_TRUE(file);
    // Starts the large block off a 16-byte boundary, so bytes 5 to 904 must come out joined
    // without a gap or repeat.
    ASSERT_TRUE(file->skip(5));
    const auto block = file->take(900);
    ASSERT_TRUE(block);
    EXPECT_EQ(toVector(*block), std::vector<std::uint8_t>(bytes.begin() + 5, bytes.begin() + 905));
}

TEST(FileByteSource, ASkipPastTheEndFailsAfterReadingOnlyWhatIsThere)
{
    TempDir dir;
    writeFile(dir.path("data"), countingBytes(100));
    std::error_code error;
    auto file = FileByteSource::open(dir.path("data"), error, 16);
    ASSERT_TRUE(file);
    // The 64-bit operand is needed because shifting a 32-bit int by 40 is undefined.
    EXPECT_FALSE(file->skip(std::uint64_t{1} << 40));
    EXPECT_FALSE(file->take(0 + 1));
    EXPECT_FALSE(file->readFailed());
}

} // namespace
} // namespace tamri::test
