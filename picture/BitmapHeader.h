#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

namespace tamri {

// The 14-byte file header and the 40 bytes of the info header that every bitmap has, under their
// standard names, as read. Every 32-bit value is signed; the reserved words and biPlanes are kept
// although nothing uses them.
struct BitmapHeader {
    std::uint16_t bfType = 0;
    std::int32_t bfSize = 0;
    std::uint16_t bfReserved1 = 0;
    std::uint16_t bfReserved2 = 0;
    std::int32_t bfOffBits = 0;
    std::int32_t biSize = 0;
    std::int32_t biWidth = 0;
    std::int32_t biHeight = 0;
    std::uint16_t biPlanes = 0;
    std::uint16_t biBitCount = 0;
    std::int32_t biCompression = 0;
    std::int32_t biSizeImage = 0;
    std::int32_t biXPelsPerMeter = 0;
    std::int32_t biYPelsPerMeter = 0;
    std::int32_t biClrUsed = 0;
    std::int32_t biClrImportant = 0;

    friend bool operator==(const BitmapHeader&, const BitmapHeader&) = default;
};

inline constexpr std::size_t kFileHeaderBytes = 14;
inline constexpr std::size_t kBitmapHeaderBytes = 54; // file header + the 40-byte info header

// The 54 header bytes, little-endian, in file order.
BitmapHeader parseBitmapHeader(std::span<const std::uint8_t, kBitmapHeaderBytes> bytes);

// biSizeImage, or bfSize - bfOffBits when it is 0. 64-bit, so no header value overflows it.
std::int64_t imageSizeOf(const BitmapHeader& header);

// biWidth in 50..4800 and biHeight in 40..4000 (a top-down file's negative height is out of
// range).
inline constexpr std::int32_t kMinWidth = 50, kMaxWidth = 4800;
inline constexpr std::int32_t kMinHeight = 40, kMaxHeight = 4000;
bool sizeInRange(const BitmapHeader& header);

// Where the pixels are and how they are coded, as the header states it. Choosing the format by
// bfOffBits alone, as the first reader did, read today's 24-bit files with 108- or 124-byte
// info headers as 8-bit garbage, failed 8-bit files with short palettes and showed 32-bit files
// scrambled without an error.
struct PixelFormat {
    int bitsPerPixel = 0; // 8 or 24
    // Palette entries read (8-bit only): biClrUsed, 0 meaning 256, or more when bfOffBits
    // leaves room for them, up to 256.
    std::int32_t paletteEntries = 0;
    std::int64_t infoHeaderRest = 0;  // biSize - 40: the rest of a longer info header, skipped
    std::int64_t gapBeforePixels = 0; // bytes between the palette (or header) and bfOffBits
};

// The format of an uncompressed 8- or 24-bit file, or std::nullopt for every other kind: other
// bit counts, any compression, biSize below 40, more than 256 palette entries (or a negative
// count), or a bfOffBits that points back into the header or the palette.
std::optional<PixelFormat> pixelFormatOf(const BitmapHeader& header);

// Whether a file that starts with `head` (its first bytes, as many as it has up to 54) is a
// classic bitmap for the document's own reader: the "BM" signature, an uncompressed 8- or 24-bit
// format that pixelFormatOf accepts, and rows stored bottom-up. Every other file, other kinds of
// bitmap included, goes to a decoder.
bool isClassicBitmap(std::span<const std::uint8_t> head);

// Bytes per row, the row stride and the padding between rows. The stride is image size /
// biHeight, except that a stride smaller than the row bytes (a header that lies) is replaced by
// the real one, (row bytes + 3) & ~3, so the padding is never negative.
// Precondition: sizeInRange(header).
struct RowGeometry {
    std::int64_t rowBytes = 0;
    std::int64_t stride = 0;
    std::int64_t padding = 0;
};
RowGeometry rowGeometryOf(const BitmapHeader& header, int bitsPerPixel);

} // namespace tamri
