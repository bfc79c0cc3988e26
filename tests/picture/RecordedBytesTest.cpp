// What a picture's readers read, kept to read it again from memory: runs merged whatever the
// order of the reads, taken back exactly where they were read, and nothing else.
#include "picture/RecordedBytes.h"
#include "tests/picture/AllocationCounter.h"

#include <gtest/gtest.h>

#include <numeric>
#include <vector>

namespace tamri {
namespace {

std::vector<std::uint8_t> file(std::size_t size)
{
    std::vector<std::uint8_t> bytes(size);
    std::iota(bytes.begin(), bytes.end(), std::uint8_t{1});
    return bytes;
}

struct Read {
    std::uint64_t offset;
    std::size_t count;
};

struct RecordCase {
    const char* name;
    std::vector<Read> reads;
    std::uint64_t kept;
};

class Recording : public ::testing::TestWithParam<RecordCase> {};

TEST_P(Recording, KeepsEveryByteReadAtItsPlaceAndNothingElse)
{
    const std::vector<std::uint8_t> bytes = file(1000);
    RecordedBytes recorded(bytes.size());
    std::vector<bool> read(bytes.size(), false);
    for (const Read& r : GetParam().reads) {
        recorded.record(r.offset, std::span(bytes).subspan(static_cast<std::size_t>(r.offset), r.count));
        for (std::size_t i = 0; i < r.count; ++i)
            read[static_cast<std::size_t>(r.offset) + i] = true;
    }
    EXPECT_EQ(recorded.kept(), GetParam().kept);
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const auto byte = recorded.at(i, 1);
        ASSERT_EQ(byte.has_value(), bool(read[i])) << i;
        if (byte) {
            ASSERT_EQ((*byte)[0], bytes[i]) << i;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Reads, Recording,
    ::testing::Values(RecordCase{"Forward", {{0, 54}, {54, 100}, {154, 46}}, 200},
                      RecordCase{"WithGaps", {{0, 10}, {100, 10}, {500, 10}}, 30},
                      RecordCase{"AgainAndAgain", {{0, 100}, {20, 30}, {0, 100}}, 100},
                      RecordCase{"Backwards", {{900, 100}, {0, 10}, {890, 10}}, 120},
                      RecordCase{"BridgingRuns", {{0, 10}, {20, 10}, {40, 10}, {5, 40}}, 50},
                      RecordCase{"OverlappingTheEnd", {{0, 10}, {5, 10}}, 15}),
    [](const auto& param) { return std::string(param.param.name); });

TEST(Recording, AReplayHandsOutWhatWasTakenAndSkipsWhatWasSkipped)
{
    const std::vector<std::uint8_t> bytes = file(300);
    MemoryByteSource original(bytes);
    RecordedBytes recorded(bytes.size());
    RecordingByteSource recording(original, recorded);
    ASSERT_TRUE(recording.take(54));
    ASSERT_TRUE(recording.skip(46));
    ASSERT_TRUE(recording.take(100));
    EXPECT_EQ(recorded.kept(), 154u) << "skipped bytes are not kept";

    ReplayByteSource replay(recorded);
    const auto head = replay.take(54);
    ASSERT_TRUE(head);
    EXPECT_EQ((*head)[53], bytes[53]);
    EXPECT_TRUE(replay.skip(46));
    const auto row = replay.take(100);
    ASSERT_TRUE(row);
    EXPECT_EQ((*row)[99], bytes[199]);
    EXPECT_EQ(replay.position(), 200u);
    EXPECT_FALSE(replay.take(1)) << "never recorded";
    EXPECT_FALSE(replay.take(1)) << "spent, as a file at its end";

    ReplayByteSource pastTheEnd(recorded);
    EXPECT_FALSE(pastTheEnd.skip(301)) << "no skip beyond the file's end";
}

TEST(Recording, AForwardReadGrowsOneRunWithoutCopyingItAtEveryRow)
{
    // 2000 rows of a picture, as the bitmap reader takes them: the run grows in place, so the
    // allocations grow with the logarithm of the size, not with the rows.
    const std::vector<std::uint8_t> bytes = file(2000 * 64);
    RecordedBytes recorded(bytes.size());
    test::allocation::reset();
    for (std::size_t row = 0; row < 2000; ++row)
        recorded.record(row * 64, std::span(bytes).subspan(row * 64, 64));
    EXPECT_LT(test::allocation::allocationsSinceReset(), 100u);
    EXPECT_EQ(recorded.kept(), bytes.size());
}

} // namespace
} // namespace tamri
