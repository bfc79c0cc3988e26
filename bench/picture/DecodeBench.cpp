// A 24-megapixel photograph (6000 x 4000) as a JPEG of quality 90 and as a PNG, opened into a
// 1280 x 1000 game, against Qt's own ways to get a 1280 x 1000 picture from it, in one run:
//   tamri          decodePicture from the file into the document (the game's open of such a file)
//   full_scaled    QImageReader::read, then QImage::scaled(1280, 1000, smooth) to RGB32
//   scaled_read    QImageReader with setScaledSize(1280, 1000) (DCT scaling for the JPEG) to RGB32
//   full_decode    QImageReader::read alone: the plain full decode
// After the runs it prints the ratios of the medians and the peak memory of one load each.
#include "bench/picture/MedianReporter.h"
#include "bench/picture/Photograph.h"
#include "opening/PictureDecoder.h"
#include "picture/CTAMRIDoc.h"
#include "tests/support/MemoryUse.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QImageWriter>
#include <QTemporaryDir>

#include <cmath>
#include <cstdio>
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace tamri::bench {
namespace {

using test::measureEachLoadOnItsOwn;
using test::peakKiB;

// Every contender but the plain full decode has to end with a picture of this size. It also sets
// the size of one screen image: 1280 x 1000 x 4 bytes, about 4.9 MiB.
constexpr int kScreenWidth = 1280, kScreenHeight = 1000;

// The name is the first half of each benchmark's name and the key of the memory results. The path
// stays empty until main has written the file.
struct Case {
    std::string name;
    const char* format;
    QString path;
};

// The registered benchmarks hold references to these elements, so the vector must not grow or
// shrink after registerBenchmarks.
std::vector<Case> g_cases = {{"jpeg_q90_6000x4000", "jpeg", {}}, {"png_6000x4000", "png", {}}};

// The document persists across loads, as in the game: its two screen images stay allocated.
struct Tamri {
    CTAMRIDoc doc;
    Tamri()
    {
        doc.setScreenSize(kScreenWidth, kScreenHeight);
    }
    // newPicture is asked only after a decode that ended in Read, and the load counts as good only
    // if both succeed.
    bool load(const Case& c)
    {
        QFile file(c.path);
        if (!file.open(QIODevice::ReadOnly))
            return false;
        const DecodeOutcome outcome = decodePicture(doc, file);
        return outcome.result == DecodeResult::Read && doc.newPicture();
    }
};

// Brings every scaled peer to the same 32-bit format. A failed read arrives as a null image and is
// passed on as a failed load.
bool keep(QImage image)
{
    if (image.isNull())
        return false;
    image.convertTo(QImage::Format_RGB32);
    // Without this the optimizer could treat the pixels as unused.
    benchmark::DoNotOptimize(image.constBits());
    return true;
}

bool fullScaled(const Case& c)
{
    QImageReader reader(c.path);
    const QImage image = reader.read();
    // The photograph is 3:2 and the screen 1.28:1. Keeping the aspect ratio would give 1280 x 853,
    // so it is ignored and the result has the full screen size.
    return !image.isNull() &&
           keep(image.scaled(kScreenWidth, kScreenHeight, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
}

bool scaledRead(const Case& c)
{
    QImageReader reader(c.path);
    // Has to be set before read, which does the scaling as part of the decoding.
    reader.setScaledSize(QSize(kScreenWidth, kScreenHeight));
    return keep(reader.read());
}

bool fullDecode(const Case& c)
{
    QImageReader reader(c.path);
    const QImage image = reader.read();
    // The image keeps the format the reader chose: no conversion is counted here, unlike in the
    // two scaled peers.
    benchmark::DoNotOptimize(image.constBits());
    return !image.isNull();
}

// Peaks in KiB. A value is empty when the measurement failed, and the table then shows a dash.
struct Memory {
    std::optional<long> tamriFirst, tamriLater, fullScaled, scaledRead, fullDecode;
};

std::map<std::string, Memory> measureMemory()
{
    std::map<std::string, Memory> result;
    for (const Case& c : g_cases) {
        Memory& m = result[c.name];
        {
            // The document lives only in this block, so its screen images are gone before the
            // peers are measured.
            auto tamri = std::make_unique<Tamri>();
            m.tamriFirst = peakKiB([&] { return tamri->load(c); });
            // Not measured: this load lets the document allocate its second screen image, so that
            // the next one shows the cost of a load that reuses both.
            tamri->load(c);
            m.tamriLater = peakKiB([&] { return tamri->load(c); });
        }
        m.fullScaled = peakKiB([&] { return fullScaled(c); });
        m.scaledRead = peakKiB([&] { return scaledRead(c); });
        m.fullDecode = peakKiB([&] { return fullDecode(c); });
    }
    return result;
}

void registerBenchmarks()
{
    for (const Case& c : g_cases) {
        const auto add = [&](const char* method, auto body) {
            // Three repetitions of three loads each, so nine timed loads per method. Only the
            // aggregates are reported, the median among them, which is what MedianReporter picks
            // up.
            benchmark::RegisterBenchmark((c.name + "/" + method).c_str(), body)
                ->Unit(benchmark::kMillisecond)
                ->UseRealTime()
                ->Iterations(3)
                ->Repetitions(3)
                ->ReportAggregatesOnly(true);
        };
        add("tamri", [&c](benchmark::State& state) {
            // Made outside the timed loop, so that constructing the document is not timed.
            Tamri tamri;
            for (auto _ : state)
                if (!tamri.load(c))
                    state.SkipWithError("load failed");
        });
        const auto peer = [&](const char* method, bool (*load)(const Case&)) {
            // The case is held by reference into g_cases and the function pointer by value,
            // because the benchmark runs long after this call has returned.
            add(method, [&c, load](benchmark::State& state) {
                for (auto _ : state)
                    if (!load(c))
                        state.SkipWithError("load failed");
            });
        };
        peer("full_scaled", fullScaled);
        peer("scaled_read", scaledRead);
        peer("full_decode", fullDecode);
    }
}


std::string text(std::optional<double> v, const char* unit = "")
{
    if (!v)
        return "-";
    char out[32];
    std::snprintf(out, sizeof out, "%.2f%s", *v, unit);
    return out;
}

// Empty when either side is missing or the divisor is zero, so a contender that failed gives a
// dash and not a bogus number.
std::optional<double> ratio(std::optional<double> a, std::optional<double> b)
{
    return a && b && *b > 0 ? std::optional<double>(*a / *b) : std::nullopt;
}

std::optional<double> mib(std::optional<long> kib)
{
    return kib ? std::optional<double>(double(*kib) / 1024.0) : std::nullopt;
}

void printSummary(const MedianReporter& r, const std::map<std::string, Memory>& memory)
{
    std::printf("\n== Medians and ratios (one run, %d x %d game)\n", kScreenWidth, kScreenHeight);
    std::printf("%-20s %10s %12s %12s %12s | %14s %14s %14s\n", "case", "tamri ms", "full+scaled",
                "scaled read", "full decode", "tamri/scaled", "fullsc/tamri", "tamri/full");
    for (const Case& c : g_cases) {
        // These names must match the ones registerBenchmarks puts together; a name that differs
        // finds no median and prints a dash.
        const auto t = r.ms(c.name + "/tamri"), fs = r.ms(c.name + "/full_scaled"),
                   sr = r.ms(c.name + "/scaled_read"), fd = r.ms(c.name + "/full_decode");
        // The middle ratio is turned round: there a larger number is better for tamri, in the
        // other two a smaller one. With 400 ms for full_scaled and 100 ms for tamri it prints
        // 4.00.
        std::printf("%-20s %10s %12s %12s %12s | %14s %14s %14s\n", c.name.c_str(), text(t).c_str(),
                    text(fs).c_str(), text(sr).c_str(), text(fd).c_str(), text(ratio(t, sr)).c_str(),
                    text(ratio(fs, t)).c_str(), text(ratio(t, fd)).c_str());
    }
    std::printf("aims: JPEG tamri/scaled <= 1.2 and fullsc/tamri >= 4; PNG tamri/full <= 1\n");

    const double screen = double(kScreenWidth) * kScreenHeight * 4 / (1 << 20);
    std::printf("\n== Peak resident memory added by one load, MiB (a screen image is %.1f)\n", screen);
    std::printf("%-20s %12s %12s %12s %12s %12s | %18s\n", "case", "tamri 1st", "tamri later",
                "full+scaled", "scaled read", "full decode", "aim: scaled+2 scr");
    for (const Case& c : g_cases) {
        const Memory& m = memory.at(c.name);
        // The aim is the scaled read's peak plus two screen images: a peak of 20 MiB gives 20 +
        // 9.77 = 29.77. Without that peak there is no aim either.
        std::optional<double> aim = mib(m.scaledRead);
        if (aim)
            *aim += 2 * screen;
        std::printf("%-20s %12s %12s %12s %12s %12s | %18s\n", c.name.c_str(), text(mib(m.tamriFirst)).c_str(),
                    text(mib(m.tamriLater)).c_str(), text(mib(m.fullScaled)).c_str(),
                    text(mib(m.scaledRead)).c_str(), text(mib(m.fullDecode)).c_str(), text(aim).c_str());
    }
    std::printf("tamri 1st: a fresh document, which allocates its screen image; later loads at the\n"
                "same size reuse both of its images.\n");
}

} // namespace
} // namespace tamri::bench

int main(int argc, char** argv)
{
    using namespace tamri::bench;
    measureEachLoadOnItsOwn();
    QCoreApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;

    // Removes the directory and its files when main returns, also on the early return below.
    QTemporaryDir dir;
    {
        // The photograph takes 6000 x 4000 x 4 bytes, 96 MB. The block frees it before any memory
        // is measured.
        const QImage photo = photograph(6000, 4000);
        for (Case& c : g_cases) {
            c.path = dir.filePath(QString::fromStdString(c.name) + "." + c.format);
            QImageWriter writer(c.path, c.format);
            // Quality 90 for the JPEG; the PNG at Qt's default compression (its quality setting
            // would trade compression away).
            if (QByteArrayView(c.format) == "jpeg")
                writer.setQuality(90);
            if (!writer.write(photo)) {
                std::fprintf(stderr, "cannot write %s\n", c.name.c_str());
                return 1;
            }
            std::printf("%s: %.1f MB\n", c.name.c_str(), double(QFile(c.path).size()) / 1e6);
        }
    }
    // Needs the files written above, and comes before the timed runs so that memory they leave in
    // the heap cannot hide a load's peak.
    const auto memory = measureMemory();
    registerBenchmarks();
    MedianReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    printSummary(reporter, memory);
    benchmark::Shutdown();
    return 0;
}
