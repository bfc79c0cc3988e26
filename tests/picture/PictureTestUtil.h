#pragma once
#include "picture/ByteSource.h"
#include "picture/CTAMRIDoc.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <random>
#include <span>
#include <string>
#include <vector>

namespace tamri::test {

// A copy of some bytes in a heap block of exactly their size, so that AddressSanitizer reports
// any read past the end (a std::vector may have spare capacity behind its data).
class ExactBytes {
public:
    explicit ExactBytes(std::span<const std::uint8_t> bytes);
    std::span<const std::uint8_t> span() const { return {m_data.get(), m_size}; }

private:
    std::unique_ptr<std::uint8_t[]> m_data;
    std::size_t m_size;
};

// A document whose view has painted a picture area of the given size.
inline void setScreen(CTAMRIDoc& doc, std::int32_t width, std::int32_t height)
{
    doc.setScreenSize(width, height);
}

// Serialize from memory; `position` receives the bytes the reader took or skipped.
ReadOutcome readBytes(CTAMRIDoc& doc, std::span<const std::uint8_t> bytes,
                      std::uint64_t* position = nullptr);

// A seeded random size pair that the fit accepts: a picture of up to (50 + spread) x (40 + spread)
// and a screen within a few tenths of it either way, so sides shrink, grow or stay.
FitSize randomAcceptedSize(std::mt19937& random, std::int32_t spread);

// A fresh directory under the system's temporary directory, removed with everything in it.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    std::filesystem::path path(const std::string& name) const { return m_path / name; }

private:
    std::filesystem::path m_path;
};

} // namespace tamri::test
