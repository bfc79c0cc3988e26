/*
 * Helpers for the picture tests: they feed a document from an exact-size heap copy, draw
 * repeatable size pairs from a seeded generator, and tie a scratch directory to an object's
 * lifetime.
 */
#include "tests/picture/PictureTestUtil.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <unistd.h>

namespace tamri::test {

// Empty input still allocates one byte, while the span keeps size 0.
ExactBytes::ExactBytes(std::span<const std::uint8_t> bytes)
    : m_data(new std::uint8_t[std::max<std::size_t>(bytes.size(), 1)]), m_size(bytes.size())
{
    std::copy(bytes.begin(), bytes.end(), m_data.get());
}

ReadOutcome readBytes(CTAMRIDoc& doc, std::span<const std::uint8_t> bytes, std::uint64_t* position)
{
    const ExactBytes exact(bytes);
    MemoryByteSource source(exact.span());
    const ReadOutcome outcome = doc.Serialize(source);
    if (position != nullptr)
        *position = source.position();
    return outcome;
}

FitSize randomAcceptedSize(std::mt19937& random, std::int32_t spread)
{
    const auto below = [&](std::int32_t n) { return std::int32_t(random() % std::uint32_t(n)); };
    // Draws until the fit accepts. A width of 120 gives screen widths 90 to 169. spread must be at
    // least 2, or below() would divide by zero.
    for (;;) {
        const std::int32_t w = 50 + below(spread), h = 40 + below(spread * 2 / 3);
        const FitSize size{w, h, w * 3 / 4 + below(w * 2 / 3), h * 3 / 4 + below(h * 2 / 3)};
        if (acceptFit(size) == FitVerdict::Accepted)
            return size;
    }
}

TempDir::TempDir()
{
    static std::atomic<int> counter{0};
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = "tamri-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++);
    if (info != nullptr)
        name += std::string("-") + info->name();
    // Parameterised test names contain slashes, which would otherwise nest directories.
    std::replace(name.begin(), name.end(), '/', '_');
    m_path = std::filesystem::temp_directory_path() / name;
    std::filesystem::create_directories(m_path);
}

TempDir::~TempDir()
{
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(m_path, ignored);
}

} // namespace tamri::test
