// The picture reader against its peers, in one run:
//   tamri_file        CTAMRIDoc::Serialize from a FileByteSource (the game's path)
//   tamri_memory      the same from bytes already in memory (decode and fit alone; not a peer)
//   read_whole_file   (a) open, one read() of the whole file into a reused buffer, close
//   qimage_scaled     (b) QImage load + scaled(SW, SH, IgnoreAspectRatio, FastTransformation)
//   qimage_rgb32      (b) and then convertToFormat(RGB32): the same output as ours for 8-bit
//                     files, where (b) alone leaves an 8-bit indexed image (not a peer; shown)
//   stb_nearest       (c) stbi_load + a nearest-neighbour scale to SW x SH
//   fill_screen       not a peer: std::fill of the two screen images in turn, the bare cost of
//                     writing SW x SH colour values, which every load of ours has to pay
// Files are written to a temporary directory at start and read with the page cache warm. After
// the runs the program prints the ratios of the medians and the peak memory of one load each.
#include "bench/picture/MedianReporter.h"
#include "tests/support/MemoryUse.h"
#include "picture/CTAMRIDoc.h"
#include "tests/support/BmpWriter.h"

#include <benchmark/benchmark.h>

#ifdef TAMRI_BENCH_QT
#include <QImage>
#include <QString>
#endif
#ifdef TAMRI_BENCH_STB
#include <stb_image.h>
#endif

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace tamri::bench {
namespace {

using test::measureEachLoadOnItsOwn;
using test::peakKiB;

// One test picture and the screen it is fitted to. main fills in the last two fields: the path for
// the contenders that read a file, the bytes for the one that reads from memory.
struct Case {
    std::string name;
    std::int32_t width;
    std::int32_t height;
    int bits;
    std::int32_t screenWidth;
    std::int32_t screenHeight;
    std::filesystem::path path;
    std::vector<std::uint8_t> bytes;
};

// The benchmarks refer to these elements by reference, so the vector must keep its size once they
// are registered.
std::vector<Case> g_cases = {
    {"shrink24_1600x1200_to_1280x1000", 1600, 1200, 24, 1280, 1000, {}, {}},
    {"eight_2400x1900_to_1899x1559", 2400, 1900, 8, 1899, 1559, {}, {}},
    {"grow24_1000x800_to_1280x1000", 1000, 800, 24, 1280, 1000, {}, {}},
};

// ---- the contenders, one load each ----

// The document persists across loads, as in the game: the two screen images stay allocated.
struct TamriReader {
    CTAMRIDoc doc;
    bool loadFile(const Case& c)
    {
        doc.setScreenSize(c.screenWidth, c.screenHeight);
        std::error_code error;
        // The error code is not looked at: a file that cannot be opened is simply a failed load.
        auto source = FileByteSource::open(c.path, error);
        return source && doc.Serialize(*source) == ReadOutcome::Completed && doc.newPicture();
    }
    // Takes the same steps as loadFile without touching the file system, so the gap between the
    // two medians is the cost of getting the bytes from the file.
    bool loadMemory(const Case& c)
    {
        doc.setScreenSize(c.screenWidth, c.screenHeight);
        MemoryByteSource source(c.bytes);
        return doc.Serialize(source) == ReadOutcome::Completed && doc.newPicture();
    }
};

// (a) The practical limit: the file's bytes in memory, nothing done with them.
bool readWholeFile(const Case& c, std::vector<std::uint8_t>& buffer)
{
    const int fd = ::open(c.path.c_str(), O_RDONLY);
    if (fd < 0)
        return false;
    struct stat st {};
    ::fstat(fd, &st);
    // Only the first call with a given buffer allocates and zero-fills it. Later calls find it at
    // the right size and go straight to the read.
    buffer.resize(static_cast<std::size_t>(st.st_size));
    const ssize_t got = ::read(fd, buffer.data(), buffer.size());
    ::close(fd);
    benchmark::DoNotOptimize(buffer.data());
    // A short read counts as a failure, and so does an error, since -1 never equals the size.
    return got == static_cast<ssize_t>(buffer.size());
}

#ifdef TAMRI_BENCH_QT
bool qimageScaled(const Case& c, bool rgb32)
{
    const QImage image(QString::fromStdString(c.path.string()));
    // QImage reports a file it cannot load as a null image.
    if (image.isNull())
        return false;
    QImage scaled =
        image.scaled(c.screenWidth, c.screenHeight, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    if (rgb32)
        scaled.convertTo(QImage::Format_RGB32);
    benchmark::DoNotOptimize(scaled.constBits());
    return !scaled.isNull();
}
#endif

#ifdef TAMRI_BENCH_STB
// Nearest neighbour through precomputed index maps, into a reused screen-sized image.
bool stbNearest(const Case& c, std::vector<Colour>& out)
{
    int w = 0, h = 0, channels = 0;
    // The last argument asks for three bytes per pixel whatever the file holds, and the steps of 3
    // below rely on it. The file's own channel count lands in channels and is not needed.
    stbi_uc* pixels = stbi_load(c.path.c_str(), &w, &h, &channels, 3);
    if (pixels == nullptr)
        return false;
    const std::size_t sw = std::size_t(c.screenWidth), sh = std::size_t(c.screenHeight);
    out.resize(sw * sh);
    std::vector<std::size_t> xOffset(sw);
    // Byte offset of the source pixel for each screen column. Multiplying before dividing keeps
    // the fraction until the end: for 1600 to 1280, column 1279 gives 1279 * 1600 / 1280 = 1598,
    // byte 4794. The result is always below the source width.
    for (std::size_t x = 0; x < sw; ++x)
        xOffset[x] = x * std::size_t(w) / sw * 3;
    for (std::size_t y = 0; y < sh; ++y) {
        // Evaluated from left to right: first the source row, rounded down, then its byte offset.
        // For 1200 rows to 1000, row 999 reads source row 1198. Multiplying by the width before
        // the division would land in the middle of a row.
        const stbi_uc* row = pixels + y * std::size_t(h) / sh * std::size_t(w) * 3;
        Colour* target = out.data() + y * sw;
        for (std::size_t x = 0; x < sw; ++x) {
            const stbi_uc* p = row + xOffset[x];
            // Red goes to the low byte and blue to the third, so the bytes 1, 2, 3 become
            // 0x030201. The top byte stays zero.
            target[x] = Colour{p[0]} | Colour{p[1]} << 8 | Colour{p[2]} << 16;
        }
    }
    stbi_image_free(pixels);
    benchmark::DoNotOptimize(out.data());
    return true;
}
#endif

// All in KiB. A value stays empty when it could not be measured or its contender is not compiled
// in.
struct Memory {
    std::optional<long> tamriFirst;  // fresh document: the first screen image and transients
    std::optional<long> tamriSecond; // second load: the second (back) image and transients
    std::optional<long> tamriSteady; // every later load at this screen size: transients only
    std::optional<long> readWhole;
    std::optional<long> qimage;
    std::optional<long> stb;
};

std::map<std::string, Memory> measureMemory()
{
    std::map<std::string, Memory> result;
    for (const Case& c : g_cases) {
        Memory& m = result[c.name];
        {
            // All three loads must use this one reader, in this order, since each depends on the
            // images the earlier ones left allocated. It is destroyed at the end of the block,
            // before the others are measured.
            auto reader = std::make_unique<TamriReader>();
            m.tamriFirst = peakKiB([&] { return reader->loadFile(c); });
            m.tamriSecond = peakKiB([&] { return reader->loadFile(c); });
            m.tamriSteady = peakKiB([&] { return reader->loadFile(c); });
        }
        m.readWhole = peakKiB([&] {
            // Made inside the measured call, so that the buffer counts towards the peak. The timed
            // runs keep theirs outside the loop instead.
            std::vector<std::uint8_t> buffer;
            return readWholeFile(c, buffer);
        });
#ifdef TAMRI_BENCH_QT
        m.qimage = peakKiB([&] { return qimageScaled(c, false); });
#endif
#ifdef TAMRI_BENCH_STB
        m.stb = peakKiB([&] {
            // The output image is part of the peak here too, as the screen image is in the first
            // load of tamri.
            std::vector<Colour> out;
            return stbNearest(c, out);
        });
#endif
    }
    return result;
}

// ---- the benchmarks ----

void registerBenchmarks()
{
    for (Case& c : g_cases) {
        const auto add = [&](const char* method, auto body) {
            // The library picks the number of loads so that a repetition lasts at least 0.3
            // seconds. The five repetitions are what the median is taken over.
            benchmark::RegisterBenchmark((c.name + "/" + method).c_str(), body)
                ->Unit(benchmark::kMillisecond)
                ->UseRealTime()
                ->MinTime(0.3)
                ->Repetitions(5)
                ->ReportAggregatesOnly(true);
        };
        // The resize already writes every element, so the first touch of the memory is not timed.
        add("fill_screen", [&c](benchmark::State& state) {
            std::vector<Colour> images[2];
            for (auto& image : images)
                image.resize(std::size_t(c.screenWidth) * std::size_t(c.screenHeight));
            Colour value = 0;
            for (auto _ : state) {
                // The low bit switches between the images: value 0 fills the first, 1 the second,
                // 2 the first again. The increment in the fill comes after this choice.
                auto& image = images[value & 1];
                std::fill(image.begin(), image.end(), value++);
                benchmark::DoNotOptimize(image.data());
            }
        });
        add("tamri_file", [&c](benchmark::State& state) {
            // Kept across the loop, so that after the first loads the timing covers work on images
            // that are already allocated.
            TamriReader reader;
            for (auto _ : state)
                if (!reader.loadFile(c))
                    state.SkipWithError("load failed");
        });
        add("tamri_memory", [&c](benchmark::State& state) {
            TamriReader reader;
            for (auto _ : state)
                if (!reader.loadMemory(c))
                    state.SkipWithError("load failed");
        });
        add("read_whole_file", [&c](benchmark::State& state) {
            // Reused by all iterations, which leaves the system calls and the copy as the timed
            // work.
            std::vector<std::uint8_t> buffer;
            for (auto _ : state)
                if (!readWholeFile(c, buffer))
                    state.SkipWithError("read failed");
        });
#ifdef TAMRI_BENCH_QT
        add("qimage_scaled", [&c](benchmark::State& state) {
            for (auto _ : state)
                if (!qimageScaled(c, false))
                    state.SkipWithError("QImage failed");
        });
        // The difference from qimage_scaled is the price of the conversion to 32 bits.
        add("qimage_rgb32", [&c](benchmark::State& state) {
            for (auto _ : state)
                if (!qimageScaled(c, true))
                    state.SkipWithError("QImage failed");
        });
#endif
#ifdef TAMRI_BENCH_STB
        add("stb_nearest", [&c](benchmark::State& state) {
            std::vector<Colour> out;
            for (auto _ : state)
                if (!stbNearest(c, out))
                    state.SkipWithError("stb_image failed");
        });
#endif
    }
}


// A missing value becomes a dash. The precision is passed to the format, so 1.5 with three
// decimals prints as 1.500.
std::string fixed(std::optional<double> v, int decimals = 2)
{
    if (!v)
        return "-";
    char text[32];
    std::snprintf(text, sizeof text, "%.*f", decimals, *v);
    return text;
}

// Takes KiB and prints MiB: 5000 becomes "4.9 MiB".
std::string kib(std::optional<long> v)
{
    if (!v)
        return "-";
    char text[32];
    std::snprintf(text, sizeof text, "%.1f MiB", double(*v) / 1024.0);
    return text;
}

void printSummary(const MedianReporter& reporter, const std::map<std::string, Memory>& memory)
{
    std::printf("\n== Ratios of the medians (tamri = tamri_file)\n");
    std::printf("%-34s %9s %9s %9s %9s %9s %9s | %8s %9s %9s %9s\n", "case", "tamri ms", "mem ms",
                "(a) ms", "(b) ms", "(b)rgb32", "(c) ms", "tamri/a", "b/tamri", "b32/tamri",
                "c/tamri");
    // A contender that was not compiled in has no median, so its columns show dashes and the table
    // keeps its shape.
    for (const Case& c : g_cases) {
        const auto t = reporter.ms(c.name + "/tamri_file");
        const auto m = reporter.ms(c.name + "/tamri_memory");
        const auto a = reporter.ms(c.name + "/read_whole_file");
        const auto b = reporter.ms(c.name + "/qimage_scaled");
        const auto b32 = reporter.ms(c.name + "/qimage_rgb32");
        const auto s = reporter.ms(c.name + "/stb_nearest");
        // No value when either median is missing or the divisor is zero.
        const auto ratio = [](std::optional<double> x, std::optional<double> y) {
            return x && y && *y > 0 ? std::optional<double>(*x / *y) : std::nullopt;
        };
        // The first ratio has tamri on top, so smaller is better; the other three have the peer on
        // top, so larger is better. With 2 ms for tamri, 1 ms for (a) and 5 ms for (b) they read
        // 2.00 and 2.50.
        std::printf("%-34s %9s %9s %9s %9s %9s %9s | %8s %9s %9s %9s\n", c.name.c_str(),
                    fixed(t, 3).c_str(), fixed(m, 3).c_str(), fixed(a, 3).c_str(),
                    fixed(b, 3).c_str(), fixed(b32, 3).c_str(), fixed(s, 3).c_str(),
                    fixed(ratio(t, a)).c_str(), fixed(ratio(b, t)).c_str(),
                    fixed(ratio(b32, t)).c_str(), fixed(ratio(s, t)).c_str());
    }
    std::printf("aims: tamri/a <= 3, b/tamri >= 2, c/tamri > 1\n");
    std::printf(
        "\n== What a load cannot avoid: reading the file (a) and writing the screen image\n");
    std::printf("%-34s %9s %9s %9s | %12s\n", "case", "(a) ms", "fill ms", "a+fill",
                "tamri/(a+fill)");
    for (const Case& c : g_cases) {
        const auto t = reporter.ms(c.name + "/tamri_file");
        const auto a = reporter.ms(c.name + "/read_whole_file");
        const auto f = reporter.ms(c.name + "/fill_screen");
        // Needs both medians. With 1 ms for reading and 0.5 ms for filling the sum is 1.5, and a
        // load of 3 ms prints 2.00.
        const auto floor = a && f ? std::optional<double>(*a + *f) : std::nullopt;
        std::printf("%-34s %9s %9s %9s | %12s\n", c.name.c_str(), fixed(a, 3).c_str(),
                    fixed(f, 3).c_str(), fixed(floor, 3).c_str(),
                    fixed(t && floor ? std::optional<double>(*t / *floor) : std::nullopt).c_str());
    }

    std::printf("\n== Peak resident memory added by one load (VmHWM - VmRSS before)\n");
    std::printf("%-34s %12s %12s %12s %12s %12s %12s %12s\n", "case", "screen img", "tamri 1st",
                "tamri 2nd", "tamri later", "(a) read", "(b) QImage", "(c) stb");
    for (const Case& c : g_cases) {
        const Memory& m = memory.at(c.name);
        // One screen image in KiB, at four bytes per pixel. The widening to long comes before the
        // multiplications: 1899 x 1559 gives 11564 KiB, printed as 11.3 MiB.
        const long screen = long(c.screenWidth) * c.screenHeight * 4 / 1024;
        std::printf("%-34s %12s %12s %12s %12s %12s %12s %12s\n", c.name.c_str(),
                    kib(screen).c_str(), kib(m.tamriFirst).c_str(), kib(m.tamriSecond).c_str(),
                    kib(m.tamriSteady).c_str(), kib(m.readWhole).c_str(), kib(m.qimage).c_str(),
                    kib(m.stb).c_str());
    }
    std::printf("tamri 1st/2nd: a fresh document allocates its screen image, then its second\n"
                "(back) image; later loads at the same screen size allocate neither.\n");
}

} // namespace
} // namespace tamri::bench

int main(int argc, char** argv)
{
    using namespace tamri::bench;
    measureEachLoadOnItsOwn();

    benchmark::Initialize(&argc, argv);
    // Checked before the temporary directory exists, so a wrong argument leaves nothing behind.
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;

    // mkdtemp writes the chosen name over the X's, so this has to be a writable array and not a
    // pointer to a literal.
    char pattern[] = "/tmp/tamri-bench-XXXXXX";
    if (::mkdtemp(pattern) == nullptr) {
        std::perror("mkdtemp");
        return 1;
    }
    const std::filesystem::path dir = pattern;
    for (Case& c : g_cases) {
        const tamri::test::BmpOptions options =
            c.bits == 8 ? tamri::test::eightBitOptions() : tamri::test::BmpOptions{};
        // The picture and the writer's options are chosen by the same test on bits, so that they
        // agree. The bytes are kept as well as written, which gives the file and memory contenders
        // identical input.
        c.bytes = tamri::test::writeBmp(
            tamri::test::patternImage(c.width, c.height, 1, c.bits == 8), options);
        c.path = dir / (c.name + ".bmp");
        tamri::test::writeFile(c.path, c.bytes);
    }

    // Done before the timed runs, so that the memory they use and free cannot hide a load's peak.
    const auto memory = measureMemory();
    registerBenchmarks();
    MedianReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    printSummary(reporter, memory);
    benchmark::Shutdown();

    // The files have to last until the final benchmark has run. The overload with an error code
    // does not throw if the removal fails, and a failure does not change the exit status.
    std::error_code ignored;
    std::filesystem::remove_all(dir, ignored);
    return 0;
}
