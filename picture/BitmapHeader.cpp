#include "picture/BitmapHeader.h"

#include <algorithm>

namespace tamri {
namespace {

std::uint16_t u16(std::span<const std::uint8_t, kBitmapHeaderBytes> b, std::size_t at)
{
    return static_cast<std::uint16_t>(b[at] | b[at + 1] << 8);
}

std::int32_t s32(std::span<const std::uint8_t, kBitmapHeaderBytes> b, std::size_t at)
{
    const std::uint32_t v =
        static_cast<std::uint32_t>(b[at]) | static_cast<std::uint32_t>(b[at + 1]) << 8 |
        static_cast<std::uint32_t>(b[at + 2]) << 16 | static_cast<std::uint32_t>(b[at + 3]) << 24;
    return static_cast<std::int32_t>(v); // two's complement, well defined since C++20
}

} // namespace

BitmapHeader parseBitmapHeader(std::span<const std::uint8_t, kBitmapHeaderBytes> bytes)
{
    BitmapHeader h;
    h.bfType = u16(bytes, 0);
    h.bfSize = s32(bytes, 2);
    h.bfReserved1 = u16(bytes, 6);
    h.bfReserved2 = u16(bytes, 8);
    h.bfOffBits = s32(bytes, 10);
    h.biSize = s32(bytes, 14);
    h.biWidth = s32(bytes, 18);
    h.biHeight = s32(bytes, 22);
    h.biPlanes = u16(bytes, 26);
    h.biBitCount = u16(bytes, 28);
    h.biCompression = s32(bytes, 30);
    h.biSizeImage = s32(bytes, 34);
    h.biXPelsPerMeter = s32(bytes, 38);
    h.biYPelsPerMeter = s32(bytes, 42);
    h.biClrUsed = s32(bytes, 46);
    h.biClrImportant = s32(bytes, 50);
    return h;
}

std::int64_t imageSizeOf(const BitmapHeader& header)
{
    if (header.biSizeImage == 0)
        return std::int64_t{header.bfSize} - header.bfOffBits;
    return header.biSizeImage;
}

bool sizeInRange(const BitmapHeader& header)
{
    return header.biWidth >= kMinWidth && header.biWidth <= kMaxWidth &&
           header.biHeight >= kMinHeight && header.biHeight <= kMaxHeight;
}

std::optional<PixelFormat> pixelFormatOf(const BitmapHeader& header)
{
    constexpr std::int32_t kInfoHeaderBytes = 40;
    constexpr std::int32_t kUncompressed = 0;
    constexpr std::int32_t kMaxPaletteEntries = 256;
    if (header.biSize < kInfoHeaderBytes || header.biCompression != kUncompressed)
        return std::nullopt;

    PixelFormat format;
    if (header.biBitCount == 24) {
        format.bitsPerPixel = 24;
    } else if (header.biBitCount == 8) {
        if (header.biClrUsed < 0 || header.biClrUsed > kMaxPaletteEntries)
            return std::nullopt;
        format.bitsPerPixel = 8;
        format.paletteEntries = header.biClrUsed == 0 ? kMaxPaletteEntries : header.biClrUsed;
    } else {
        return std::nullopt;
    }
    format.infoHeaderRest = std::int64_t{header.biSize} - kInfoHeaderBytes;
    const std::int64_t paletteStart = std::int64_t{kFileHeaderBytes} + header.biSize;
    const std::int64_t room = std::int64_t{header.bfOffBits} - paletteStart;
    if (room < std::int64_t{4} * format.paletteEntries)
        return std::nullopt; // bfOffBits points back into the header or the palette
    // A classic file with bfOffBits 1078 and a smaller biClrUsed still has 256 entries, and the
    // first reader showed them: entries that fit before bfOffBits are read too, up to 256, so
    // such a file keeps its colours (indices beyond biClrUsed are invalid anyway).
    if (format.bitsPerPixel == 8)
        format.paletteEntries = static_cast<std::int32_t>(
            std::clamp<std::int64_t>(room / 4, format.paletteEntries, kMaxPaletteEntries));
    format.gapBeforePixels = room - std::int64_t{4} * format.paletteEntries;
    return format;
}

bool isClassicBitmap(std::span<const std::uint8_t> head)
{
    constexpr std::uint16_t kSignature = 'B' | 'M' << 8;
    if (head.size() < kBitmapHeaderBytes)
        return false;
    const BitmapHeader h = parseBitmapHeader(head.first<kBitmapHeaderBytes>());
    // A top-down file (negative height) is one the reader would turn away as out of range.
    return h.bfType == kSignature && h.biHeight >= 0 && pixelFormatOf(h).has_value();
}

RowGeometry rowGeometryOf(const BitmapHeader& header, int bitsPerPixel)
{
    RowGeometry g;
    g.rowBytes = std::int64_t{header.biWidth} * (bitsPerPixel / 8);
    g.stride = imageSizeOf(header) / header.biHeight;
    if (g.stride < g.rowBytes)
        g.stride = (g.rowBytes + 3) & ~std::int64_t{3};
    g.padding = g.stride - g.rowBytes;
    return g;
}

} // namespace tamri
