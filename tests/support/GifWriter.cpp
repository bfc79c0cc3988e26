/*
 * Builds a GIF in memory from front to back: header, global palette, a loop block for animations,
 * then each frame's control block, descriptor and pixel codes. Each frame gets a fresh CodeWriter,
 * which packs 9-bit codes into bytes and hands them over in sub-blocks when finished.
 */
#include "tests/support/GifWriter.h"

#include <stdexcept>

namespace tamri::test {
namespace {

// Low byte first, as GIF stores its numbers.
void put16(std::vector<std::uint8_t>& out, std::uint16_t v)
{
    out.push_back(static_cast<std::uint8_t>(v));
    out.push_back(static_cast<std::uint8_t>(v >> 8));
}

// LZW codes of 9 bits, least significant bit first, in sub-blocks of at most 255 bytes.
class CodeWriter {
public:
    // Adds the code above the bits still waiting, at most 7, and moves whole bytes out. From
    // empty, code 256 gives byte 0x00 and leaves a 1 bit; code 5 then makes 5 << 1 | 1 = 11,
    // giving byte 0x0B with two zero bits left.
    void put(std::uint32_t code)
    {
        m_bits |= code << m_count;
        m_count += 9;
        while (m_count >= 8) {
            m_bytes.push_back(static_cast<std::uint8_t>(m_bits));
            m_bits >>= 8;
            m_count -= 8;
        }
    }
    void finish(std::vector<std::uint8_t>& out)
    {
        // Leftover bits go out as a last byte, its upper bits zero.
        if (m_count > 0)
            m_bytes.push_back(static_cast<std::uint8_t>(m_bits));
        // Each sub-block is led by its length: 300 bytes become 255 and 45, and the zero length
        // after the loop ends the data.
        for (std::size_t at = 0; at < m_bytes.size(); at += 255) {
            const std::size_t n = std::min<std::size_t>(255, m_bytes.size() - at);
            out.push_back(static_cast<std::uint8_t>(n));
            out.insert(out.end(), m_bytes.begin() + std::ptrdiff_t(at),
                       m_bytes.begin() + std::ptrdiff_t(at + n));
        }
        out.push_back(0);
    }

private:
    std::uint32_t m_bits = 0;
    int m_count = 0;
    std::vector<std::uint8_t> m_bytes;
};

} // namespace

std::vector<std::uint8_t> writeGif(std::uint16_t width, std::uint16_t height,
                                   const std::vector<Colour>& palette,
                                   const std::vector<GifFrame>& frames, const GifOptions& options)
{
    const std::size_t pixels = std::size_t(width) * height;
    for (const GifFrame& frame : frames)
        if (frame.indices.size() != pixels)
            throw std::invalid_argument("GifFrame: indices must hold width x height values");

    std::vector<std::uint8_t> out{'G', 'I', 'F', '8', '9', 'a'};
    put16(out, options.screenWidth.value_or(width));
    put16(out, options.screenHeight.value_or(height));
    out.insert(out.end(), {0xF7, 0, 0}); // a global palette of 256 entries
    for (std::size_t i = 0; i < 256; ++i) {
        const Colour c = i < palette.size() ? palette[i] : 0;
        out.insert(out.end(), {std::uint8_t(redOf(c)), std::uint8_t(greenOf(c)), std::uint8_t(blueOf(c))});
    }
    if (frames.size() > 1) {
        const char loop[] = "NETSCAPE2.0";
        out.insert(out.end(), {0x21, 0xFF, 11});
        // The count of 11 leaves out the literal's closing zero byte.
        out.insert(out.end(), loop, loop + 11);
        out.insert(out.end(), {3, 1, 0, 0, 0});
    }
    constexpr std::uint32_t kClear = 256, kEnd = 257;
    // After a clear, each code but the first adds a table entry; 9-bit codes last to entry 511.
    constexpr int kLiteralsPerClear = 250;
    for (const GifFrame& frame : frames) {
        out.insert(out.end(), {0x21, 0xF9, 4, 0, 10, 0, 0, 0}); // a tenth of a second per frame
        out.push_back(0x2C);
        put16(out, 0);
        put16(out, 0);
        put16(out, width);
        put16(out, height);
        out.push_back(0);
        out.push_back(8); // LZW minimum code size
        CodeWriter codes;
        for (std::size_t i = 0; i < frame.indices.size(); ++i) {
            // The first code of a frame is therefore a clear. 250 literals add 249 entries, 258 to
            // 506, so the code width never has to grow.
            if (i % kLiteralsPerClear == 0)
                codes.put(kClear);
            codes.put(frame.indices[i]);
        }
        codes.put(kEnd);
        codes.finish(out);
    }
    out.push_back(0x3B);
    return out;
}

} // namespace tamri::test
