// Writes the seed corpus of the picture fuzzer into a directory: ordinary 8- and 24-bit files of
// several sizes, row paddings and header lengths, and the kinds the reader turns down or cannot
// finish. Each file names in biXPelsPerMeter's low byte the layout screen the fuzzer reads it at
// first: one whose fit accepts the picture, so the reader gets past the size test to the format,
// the palette and the pixels.
#include "tests/fuzz/LayoutScreens.h"
#include "tests/support/BmpWriter.h"

#include "picture/BitmapHeader.h"

#include <cstdio>
#include <exception>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace tamri::fuzz {
namespace {

using test::BmpOptions;

constexpr std::size_t kScreenSelectorOffset = 38; // biXPelsPerMeter, as the fuzzer reads it

struct Seed {
    std::string name;
    std::vector<std::uint8_t> bytes;
};

// A pattern picture of width x height written with `options`, to be read first at the first
// screen that accepts its stated size, or at `screen`.
class SeedWriter {
public:
    void add(const std::string& name, std::int32_t width, std::int32_t height, BmpOptions options,
             std::optional<std::size_t> screen = std::nullopt)
    {
        const bool indexed = options.bitsPerPixel == 8;
        std::vector<std::uint8_t> bytes =
            test::writeBmp(test::patternImage(width, height, ++m_seed, indexed), options);
        const std::int32_t statedWidth = options.biWidth.value_or(width);
        const std::int32_t statedHeight = options.biHeight.value_or(height);
        if (bytes.size() > kScreenSelectorOffset)
            bytes[kScreenSelectorOffset] = static_cast<std::uint8_t>(
                screen.value_or(firstAcceptingScreen(statedWidth, statedHeight)));
        m_seeds.push_back({name, std::move(bytes)});
    }

    const std::vector<Seed>& seeds() const { return m_seeds; }

private:
    std::vector<Seed> m_seeds;
    std::uint32_t m_seed = 0;
};

BmpOptions with(BmpOptions options, const std::function<void(BmpOptions&)>& change)
{
    change(options);
    return options;
}

BmpOptions eightBit(int entries = 256) { return test::eightBitOptions(entries); }

// The header and palette of a file whose pixels the reader never reaches, and a little more.
std::size_t headerAndPalette(int entries) { return kBitmapHeaderBytes + 4 * std::size_t(entries) + 64; }

void addOrdinary(SeedWriter& w)
{
    // Around the smallest screen (780 x 541): stretched, shrunk, one way each, and unchanged.
    w.add("8bit-600x420-stretched", 600, 420, eightBit());
    w.add("8bit-803x530-pad1-16colours", 803, 530, eightBit(16));
    w.add("8bit-770x560-pad2-1colour", 770, 560, eightBit(1));
    w.add("8bit-780x541-unchanged", 780, 541, eightBit());
    w.add("8bit-1300x1000-shrunk", 1300, 1000, eightBit());
    w.add("24bit-601x417-pad1-stretched", 601, 417, {});
    w.add("24bit-790x545-pad2-shrunk", 790, 545, {});
    w.add("24bit-700x600-wider-lower", 700, 600, {});
    w.add("24bit-780x541-unchanged", 780, 541, {});
    // Row layouts and headers that are unusual but readable.
    w.add("24bit-600x420-stride-plus-8", 600, 420, with({}, [](BmpOptions& o) { o.stride = 1808; }));
    w.add("24bit-601x417-stride-understated", 601, 417,
          with({}, [](BmpOptions& o) { o.biSizeImage = 1000; }));
    w.add("24bit-600x420-size-image-0", 600, 420, with({}, [](BmpOptions& o) { o.biSizeImage = 0; }));
    w.add("24bit-601x417-last-row-unpadded", 601, 417,
          with({}, [](BmpOptions& o) { o.padLastRow = false; }));
    w.add("24bit-600x420-gap-and-trailing", 600, 420, with({}, [](BmpOptions& o) {
              o.gapBeforePixels = 10;
              o.trailingBytes = 7;
          }));
    w.add("24bit-600x420-header108", 600, 420, with({}, [](BmpOptions& o) { o.infoHeaderBytes = 108; }));
    w.add("8bit-600x420-header124", 600, 420, with(eightBit(), [](BmpOptions& o) { o.infoHeaderBytes = 124; }));
    w.add("8bit-600x420-header64", 600, 420, with(eightBit(), [](BmpOptions& o) { o.infoHeaderBytes = 64; }));
    // biClrUsed 16 but bfOffBits at 1078: the room holds a whole palette.
    w.add("8bit-600x420-16colours-offset1078", 600, 420,
          with(eightBit(16), [](BmpOptions& o) { o.gapBeforePixels = 960; }));
    // Too small for every screen: only the header is read.
    w.add("24bit-64x48-too-small", 64, 48, {});
    w.add("8bit-50x40-2colours-too-small", 50, 40, eightBit(2));
}

void addRefused(SeedWriter& w)
{
    const auto cut = [](BmpOptions o, std::size_t bytes) {
        o.truncateTo = bytes;
        return o;
    };
    const auto eightBitAs = [&](int entries, std::uint16_t bitCount, std::int32_t compression) {
        return cut(with(eightBit(entries),
                        [&](BmpOptions& o) {
                            o.biBitCount = bitCount;
                            o.biCompression = compression;
                        }),
                   headerAndPalette(entries));
    };
    w.add("1bit", 600, 420, eightBitAs(2, 1, 0));
    w.add("4bit", 600, 420, eightBitAs(16, 4, 0));
    w.add("8bit-rle8", 600, 420, eightBitAs(256, 8, 1));
    w.add("4bit-rle4", 600, 420, eightBitAs(16, 4, 2));
    w.add("16bit", 600, 420, cut(with({}, [](BmpOptions& o) { o.biBitCount = 16; }), 4096));
    w.add("32bit", 600, 420, cut(with({}, [](BmpOptions& o) { o.bitsPerPixel = 32; }), 4096));
    w.add("32bit-bitfields", 600, 420, cut(with({}, [](BmpOptions& o) {
                                               o.bitsPerPixel = 32;
                                               o.biCompression = 3;
                                           }),
                                           4096));
    w.add("24bit-rle", 600, 420, cut(with({}, [](BmpOptions& o) { o.biCompression = 1; }), 4096));
    // Palettes of 0 entries (biClrUsed 0 means 256), 257 and more than anyone could hold.
    w.add("8bit-palette-0", 600, 420, cut(eightBit(0), 4096));
    w.add("8bit-palette-257", 600, 420, cut(eightBit(257), 4096));
    w.add("8bit-palette-huge", 600, 420,
          cut(with(eightBit(), [](BmpOptions& o) { o.biClrUsed = 0x7fffffff; }), 4096));
    w.add("8bit-palette-negative", 600, 420,
          cut(with(eightBit(), [](BmpOptions& o) { o.biClrUsed = -1; }), 4096));
    // Sizes out of range: a top-down file, too wide, too low, nothing at all.
    w.add("24bit-top-down", 600, 420, cut(with({}, [](BmpOptions& o) { o.biHeight = -420; }), 4096));
    w.add("24bit-width-4801", 600, 420, cut(with({}, [](BmpOptions& o) { o.biWidth = 4801; }), 4096));
    w.add("24bit-height-39", 600, 420, cut(with({}, [](BmpOptions& o) { o.biHeight = 39; }), 4096));
    w.add("24bit-width-0", 600, 420, cut(with({}, [](BmpOptions& o) { o.biWidth = 0; }), 4096));
    // Header lengths and offsets that point nowhere sensible.
    w.add("24bit-info-header-39", 600, 420, cut(with({}, [](BmpOptions& o) { o.biSize = 39; }), 4096));
    w.add("24bit-info-header-huge", 600, 420,
          cut(with({}, [](BmpOptions& o) { o.biSize = 0x7fffffff; }), 4096));
    w.add("24bit-offset-into-header", 600, 420, cut(with({}, [](BmpOptions& o) { o.bfOffBits = 20; }), 4096));
    w.add("24bit-offset-beyond-end", 600, 420,
          cut(with({}, [](BmpOptions& o) { o.bfOffBits = 0x7fff0000; }), 4096));
    w.add("8bit-offset-into-palette", 600, 420, cut(with(eightBit(), [](BmpOptions& o) { o.bfOffBits = 600; }), 4096));
    // Files that end early: inside the header, the palette, the pixels, one byte short.
    for (const std::size_t bytes : {2, 14, 18, 30, 53})
        w.add("24bit-header-cut-at-" + std::to_string(bytes), 600, 420, cut({}, bytes));
    w.add("8bit-palette-cut", 600, 420, cut(eightBit(), kBitmapHeaderBytes + 512));
    w.add("8bit-pixels-cut", 600, 420, cut(eightBit(), 150'000));
    w.add("24bit-one-byte-short", 601, 417, cut({}, 54 + 1804 * 417 - 1));
}

// The tallest picture areas, each with a picture of the largest height: the stated size gets the
// reader as far as allocating the screen image.
void addTallestScreens(SeedWriter& w)
{
    const auto screens = layoutScreens();
    for (std::size_t i = 0; i < screens.size(); ++i) {
        const Size area = screens[i].picture;
        if (area.cy <= kMaxHeight)
            continue;
        BmpOptions o = eightBit();
        o.biWidth = area.cx;
        o.biHeight = kMaxHeight;
        o.truncateTo = headerAndPalette(256) + 4096;
        w.add("8bit-" + std::to_string(area.cx) + "x" + std::to_string(kMaxHeight) +
                  "-on-area-" + std::to_string(area.cx) + "x" + std::to_string(area.cy),
              64, 48, o, i);
    }
}

} // namespace
} // namespace tamri::fuzz

int main(int argc, char** argv)
{
    using namespace tamri::fuzz;
    if (argc != 2) {
        std::fprintf(stderr, "usage: fuzz_seed_corpus DIRECTORY\n");
        return 2;
    }
    SeedWriter writer;
    addOrdinary(writer);
    addRefused(writer);
    addTallestScreens(writer);
    try {
        std::filesystem::create_directories(argv[1]);
        for (const Seed& seed : writer.seeds())
            tamri::test::writeFile(std::filesystem::path(argv[1]) / (seed.name + ".bmp"), seed.bytes);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "fuzz_seed_corpus: %s\n", error.what());
        return 1;
    }
    std::printf("%zu seed files in %s\n", writer.seeds().size(), argv[1]);
    return 0;
}
