/*
 * Replays the first bitmap reader's rules over bytes in memory. legacyRead owns one Archive whose
 * position only moves forward, so header, optional palette and pixels must be read in that order.
 * Pixels go through FitModel into the caller's vector, and interpolation comes last. Running out
 * of bytes throws EndOfFile, which legacyRead catches; pixels placed by then stay.
 */
#include "tests/picture/LegacyReader.h"

#include "picture/Fit.h"
#include "tests/picture/FitModel.h"

#include <algorithm>
#include <array>

namespace tamri::test {
namespace {

constexpr std::int64_t kFixedMapEntries = 1900;
constexpr std::size_t kFixedImageValues = 2'220'000;

struct EndOfFile {};

// The archive: 1, 2 or 4 bytes at a time, little-endian, throwing at the end.
class Archive {
public:
    explicit Archive(std::span<const std::uint8_t> bytes) : m_bytes(bytes) {}
    std::uint32_t read(std::size_t count)
    {
        // m_at never passes the size, so the subtraction cannot wrap. A failed read takes nothing:
        // at() still gives the start of the value that did not fit.
        if (m_bytes.size() - m_at < count)
            throw EndOfFile{};
        std::uint32_t v = 0;
        for (std::size_t i = 0; i < count; ++i)
            v |= std::uint32_t{m_bytes[m_at + i]} << (8 * i);
        m_at += count;
        return v;
    }
    std::int32_t s32() { return static_cast<std::int32_t>(read(4)); }
    std::size_t at() const { return m_at; }

private:
    std::span<const std::uint8_t> m_bytes;
    std::size_t m_at = 0;
};

// The header's fields the first reader used; the rest it read past.
struct Header {
    std::int32_t width = 0;
    std::int32_t height = 0;
    std::int32_t bfOffBits = 0;
    std::int64_t imageSize = 0;
};

Header readHeader(Archive& ar)
{
    Header h;
    ar.read(2); // bfType
    const std::int32_t bfSize = ar.s32();
    ar.read(4); // bfReserved1, bfReserved2
    h.bfOffBits = ar.s32();
    ar.read(4); // biSize
    h.width = ar.s32();
    h.height = ar.s32();
    ar.read(4); // biPlanes, biBitCount
    ar.read(4); // biCompression
    const std::int32_t biSizeImage = ar.s32();
    for (int i = 0; i < 4; ++i)
        ar.read(4); // pels per metre, biClrUsed, biClrImportant
    // A zero size is replaced by what bfSize leaves after bfOffBits, in 64 bits so that extreme
    // header values cannot overflow.
    h.imageSize = biSizeImage == 0 ? std::int64_t{bfSize} - h.bfOffBits : std::int64_t{biSizeImage};
    return h;
}

std::array<Colour, 256> readPalette(Archive& ar)
{
    std::array<Colour, 256> palette{};
    for (Colour& entry : palette) {
        // Declarators run left to right, which keeps the reads in file order. The fourth byte
        // lands in the colour's top byte, which 24-bit pixels leave zero.
        const std::uint32_t b = ar.read(1), g = ar.read(1), r = ar.read(1), x = ar.read(1);
        entry = r + g * 256 + b * 65536 + x * 16777216;
    }
    return palette;
}

// Every pixel, one at a time, into the placement; the row padding skipped before each row but the
// first.
void readPixels(Archive& ar, const Header& h, bool eightBit, const std::array<Colour, 256>& palette,
                test::FitModel& placement)
{
    // The height is at least 40 here, checked by legacyRead. For 50 x 40 in 24 bits, an image size
    // of 6080 gives stride 152 and padding 2; a size of 4000 gives stride 100 and padding -50, and
    // nothing is skipped.
    const std::int64_t stride = h.imageSize / h.height;
    const std::int64_t rowBytes = eightBit ? h.width : 3 * std::int64_t{h.width};
    const std::int64_t padding = stride - rowBytes;
    for (std::int32_t r = 0; r < h.height; ++r) {
        for (std::int32_t c = 0; c < h.width; ++c) {
            if (c == 0 && r > 0 && padding > 0)
                for (std::int64_t i = 0; i < padding; ++i)
                    ar.read(1);
            Colour colour;
            if (eightBit) {
                colour = palette[ar.read(1)];
            } else {
                const std::uint32_t b = ar.read(1), g = ar.read(1), red = ar.read(1);
                colour = red + g * 256 + b * 65536;
            }
            placement.place(r, c, colour);
        }
    }
}

} // namespace

LegacyResult legacyRead(std::span<const std::uint8_t> file, std::int32_t sw, std::int32_t sh,
                        std::vector<Colour>& pixels)
{
    LegacyResult result;
    Archive ar(file);
    try {
        const Header h = readHeader(ar);
        // Also refuses zero and negative heights before readPixels divides by the height.
        // newPicture is set although no pixel was touched.
        if (h.width < 50 || h.width > 4800 || h.height < 40 || h.height > 4000) {
            result.loadStatus = 3;
            result.newPicture = true;
            result.bytesRead = ar.at();
            return result;
        }
        const FitSize size{h.width, h.height, sw, sh};
        const FitVerdict verdict = acceptFit(size);
        if (verdict != FitVerdict::Accepted) {
            result.loadStatus = verdict == FitVerdict::TooBig ? 2 : 1;
            result.bytesRead = ar.at();
            return result;
        }
        FitMaps maps;
        buildFitMaps(size, maps);
        result.beyondFixedMaps = std::max({std::int64_t{h.width}, std::int64_t{h.height}, std::int64_t{sw},
                                           std::int64_t{sh}}) > kFixedMapEntries;
        result.beyondFixedImage = std::size_t(sw) * std::size_t(sh) > kFixedImageValues;

        const bool eightBit = h.bfOffBits > 54;
        const std::array<Colour, 256> palette = eightBit ? readPalette(ar) : std::array<Colour, 256>{};
        // The first reader wrote into the picture itself; it grows here only to stay memory-safe.
        pixels.resize(std::max(pixels.size(), std::size_t(sw) * std::size_t(sh)));
        test::FitModel placement(maps, size, pixels);
        readPixels(ar, h, eightBit, palette, placement);
        if (placement.placeholders() > 0)
            test::interpolate(maps, sw, sh, pixels);
        result.width = sw;
        result.height = sh;
        result.newPicture = true;
    } catch (const EndOfFile&) {
        result.endOfFile = true;
    }
    // Reached after a complete read and after EndOfFile; ar is declared outside the try so that
    // its position survives. The last row's padding is not counted.
    result.bytesRead = ar.at();
    return result;
}

} // namespace tamri::test
