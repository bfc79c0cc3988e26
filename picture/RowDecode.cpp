#include "picture/RowDecode.h"

#include <bit>
#include <cstring>

namespace tamri {
namespace {

constexpr bool kLittleEndian = std::endian::native == std::endian::little;

// Blue, green, red at p.
inline Colour colour24(const std::uint8_t* p)
{
    return Colour{p[2]} | Colour{p[1]} << 8 | Colour{p[0]} << 16;
}

// The same from one 4-byte little-endian load (b | g << 8 | r << 16 | next << 24): byte-swapped
// it is next | r << 8 | g << 16 | b << 24, and shifted down by a byte it is the colour. p[3]
// must be readable; it belongs to the next pixel.
inline Colour colour24Wide(const std::uint8_t* p)
{
    std::uint32_t v;
    std::memcpy(&v, p, sizeof v);
#if defined(__GNUC__) || defined(__clang__)
    return __builtin_bswap32(v) >> 8;
#else
    return (v >> 16 & 0xffu) | (v & 0xff00u) | (v & 0xffu) << 16;
#endif
}

} // namespace

void RowDecoder::prepare(int bitsPerPixel, std::int32_t width,
                         std::span<const std::int32_t> columns,
                         const std::array<Colour, 256>& palette)
{
    m_bitsPerPixel = bitsPerPixel;
    m_palette = &palette;
    m_identity = columns.size() == static_cast<std::size_t>(width);
    const std::uint32_t bytesPerPixel = bitsPerPixel == 8 ? 1 : 3;
    m_offset.clear();
    if (!m_identity) {
        m_offset.resize(columns.size());
        for (std::size_t x = 0; x < columns.size(); ++x)
            m_offset[x] = static_cast<std::uint32_t>(columns[x]) * bytesPerPixel;
    }
    // The entries never decrease, so those naming the last column form the tail; every entry
    // before it can be read with a 4-byte load without leaving the row.
    std::size_t n = columns.size();
    while (n > 0 && columns[n - 1] >= width - 1)
        --n;
    m_wideLoads = kLittleEndian ? n : 0;
}

void RowDecoder::decode(std::span<const std::uint8_t> row, std::span<Colour> target) const
{
    const std::uint8_t* p = row.data();
    Colour* out = target.data();
    const std::size_t n = target.size();
    const std::uint32_t* offset = m_offset.data();
    if (m_bitsPerPixel == 8) {
        const Colour* palette = m_palette->data();
        if (m_identity) {
            for (std::size_t x = 0; x < n; ++x)
                out[x] = palette[p[x]];
        } else {
            for (std::size_t x = 0; x < n; ++x)
                out[x] = palette[p[offset[x]]];
        }
        return;
    }
    const std::size_t wide = m_wideLoads;
    if (m_identity) {
        for (std::size_t x = 0; x < wide; ++x)
            out[x] = colour24Wide(p + 3 * x);
        for (std::size_t x = wide; x < n; ++x)
            out[x] = colour24(p + 3 * x);
    } else {
        for (std::size_t x = 0; x < wide; ++x)
            out[x] = colour24Wide(p + offset[x]);
        for (std::size_t x = wide; x < n; ++x)
            out[x] = colour24(p + offset[x]);
    }
}

} // namespace tamri
