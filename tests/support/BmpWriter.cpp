#include "tests/support/BmpWriter.h"

#include "tests/support/MixBits.h"

#include <algorithm>
#include <fstream>
#include <stdexcept>

namespace tamri::test {
namespace {

void put16(std::vector<std::uint8_t>& out, std::size_t at, std::uint16_t v)
{
    out[at] = static_cast<std::uint8_t>(v);
    out[at + 1] = static_cast<std::uint8_t>(v >> 8);
}

void put32(std::vector<std::uint8_t>& out, std::size_t at, std::int32_t value)
{
    const auto v = static_cast<std::uint32_t>(value);
    for (std::size_t i = 0; i < 4; ++i)
        out[at + i] = static_cast<std::uint8_t>(v >> (8 * i));
}

} // namespace

std::vector<std::uint8_t> writeBmp(const BmpImage& image, const BmpOptions& o, BmpLayout* layout)
{
    if (image.width < 0 || image.height < 0 ||
        image.pixels.size() != std::size_t(image.width) * std::size_t(image.height))
        throw std::invalid_argument("BmpImage: pixels must hold width x height values");
    if (o.infoHeaderBytes < 40 ||
        (o.bitsPerPixel != 8 && o.bitsPerPixel != 24 && o.bitsPerPixel != 32))
        throw std::invalid_argument("BmpOptions: info header < 40 or unknown pixel layout");

    const std::size_t bytesPerPixel = std::size_t(o.bitsPerPixel) / 8;
    const std::size_t rowBytes = bytesPerPixel * std::size_t(image.width);
    const std::int64_t stride = o.stride.value_or(std::int64_t((rowBytes + 3) & ~std::size_t{3}));
    const std::size_t rows = std::size_t(image.height);
    // A stride below the row bytes only lies in the header; the rows are written back to back.
    const std::size_t gapAfterRow =
        stride > std::int64_t(rowBytes) ? std::size_t(stride) - rowBytes : 0;

    const std::size_t paletteOffset = 14 + std::size_t(o.infoHeaderBytes);
    const std::size_t pixelOffset =
        paletteOffset + 4 * o.palette.size() + std::size_t(std::max(o.gapBeforePixels, 0));
    std::size_t pixelBytes = rows * rowBytes;
    if (rows > 0)
        pixelBytes += (rows - 1 + (o.padLastRow ? 1 : 0)) * gapAfterRow;
    const std::size_t fileBytes =
        pixelOffset + pixelBytes + std::size_t(std::max(o.trailingBytes, 0));

    std::vector<std::uint8_t> out(fileBytes, 0);
    const std::int32_t clrUsed =
        o.palette.size() == 256 ? 0 : static_cast<std::int32_t>(o.palette.size());
    put16(out, 0, o.bfType.value_or(0x4D42)); // "BM"
    put32(out, 2, o.bfSize.value_or(static_cast<std::int32_t>(fileBytes)));
    put32(out, 6, 0);
    put32(out, 10, o.bfOffBits.value_or(static_cast<std::int32_t>(pixelOffset)));
    put32(out, 14, o.biSize.value_or(o.infoHeaderBytes));
    put32(out, 18, o.biWidth.value_or(image.width));
    put32(out, 22, o.biHeight.value_or(image.height));
    put16(out, 26, o.biPlanes.value_or(1));
    put16(out, 28, o.biBitCount.value_or(static_cast<std::uint16_t>(o.bitsPerPixel)));
    put32(out, 30, o.biCompression.value_or(0));
    put32(out, 34, o.biSizeImage.value_or(static_cast<std::int32_t>(stride * image.height)));
    put32(out, 38, 2835);
    put32(out, 42, 2835);
    put32(out, 46, o.biClrUsed.value_or(clrUsed));
    put32(out, 50, 0);

    std::size_t at = paletteOffset;
    for (const Colour entry : o.palette) {
        out[at++] = static_cast<std::uint8_t>(blueOf(entry));
        out[at++] = static_cast<std::uint8_t>(greenOf(entry));
        out[at++] = static_cast<std::uint8_t>(redOf(entry));
        out[at++] = static_cast<std::uint8_t>(entry >> 24);
    }
    std::fill(out.begin() + std::ptrdiff_t(at), out.begin() + std::ptrdiff_t(pixelOffset),
              o.gapByte);
    at = pixelOffset;
    for (std::size_t r = 0; r < rows; ++r) {
        for (std::size_t c = 0; c < std::size_t(image.width); ++c) {
            const std::uint32_t v = image.pixels[r * std::size_t(image.width) + c];
            if (o.bitsPerPixel == 8) {
                out[at++] = static_cast<std::uint8_t>(v);
            } else {
                out[at++] = static_cast<std::uint8_t>(blueOf(v));
                out[at++] = static_cast<std::uint8_t>(greenOf(v));
                out[at++] = static_cast<std::uint8_t>(redOf(v));
                if (o.bitsPerPixel == 32)
                    out[at++] = static_cast<std::uint8_t>(v >> 24);
            }
        }
        if (r + 1 < rows || o.padLastRow)
            for (std::size_t i = 0; i < gapAfterRow; ++i)
                out[at++] = o.paddingByte;
    }
    if (o.truncateTo && *o.truncateTo < out.size())
        out.resize(*o.truncateTo);
    if (layout != nullptr)
        *layout = {paletteOffset, pixelOffset, std::size_t(std::max<std::int64_t>(stride, 0)),
                   rowBytes, fileBytes};
    return out;
}

BmpImage patternImage(std::int32_t width, std::int32_t height, std::uint32_t seed, bool indexed)
{
    BmpImage image{width, height, {}};
    image.pixels.resize(std::size_t(width) * std::size_t(height));
    for (std::size_t i = 0; i < image.pixels.size(); ++i) {
        const std::uint32_t h = mixBits(static_cast<std::uint32_t>(i) * 2654435761U + seed);
        image.pixels[i] = indexed ? (h & 0xffU) : (h & 0x00ffffffU);
    }
    return image;
}

std::vector<Colour> patternPalette(int entries, std::uint32_t seed)
{
    std::vector<Colour> palette(std::size_t(std::max(entries, 0)));
    for (std::size_t k = 0; k < palette.size(); ++k)
        palette[k] = mixBits(static_cast<std::uint32_t>(k) + seed * 977U) & 0x00ffffffU;
    return palette;
}

BmpOptions eightBitOptions(int entries, std::uint32_t seed)
{
    BmpOptions options;
    options.bitsPerPixel = 8;
    options.palette = patternPalette(entries, seed);
    return options;
}

Colour colourOf(const BmpImage& image, std::span<const Colour> palette, std::int32_t r,
                std::int32_t c, bool indexed)
{
    const std::uint32_t v =
        image.pixels[std::size_t(r) * std::size_t(image.width) + std::size_t(c)];
    if (!indexed)
        return v & 0x00ffffffU;
    const std::size_t i = v & 0xffU;
    return i < palette.size() ? palette[i] : 0;
}

void writeFile(const std::filesystem::path& path, std::span<const std::uint8_t> bytes)
{
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    if (!file)
        throw std::runtime_error("cannot write " + path.string());
}

} // namespace tamri::test
