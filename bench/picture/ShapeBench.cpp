// A phone's 12-megapixel photo (4032 x 3024, JPEG quality 90) opened into the game area of a
// 1920 x 1080 screen (1899 x 1040) with the default picture shape, Show Whole, in one run:
//   landscape        the photo as taken: reduced by the decoder and fitted
//   portrait_exif6   the same bytes stored with EXIF orientation 6: turned upright, scaled into
//                    the middle and framed over its blurred, darkened copy
//   portrait_upright the portrait stored upright (3024 x 4032), framed the same way
// After the runs it prints each portrait's time over the landscape's.
#include "bench/picture/MedianReporter.h"
#include "bench/picture/Photograph.h"
#include "opening/PictureDecoder.h"
#include "picture/CTAMRIDoc.h"
#include "tests/support/PictureFiles.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTransform>

#include <cstdio>
#include <string>
#include <vector>

namespace tamri::bench {
namespace {

constexpr int kAreaWidth = 1899, kAreaHeight = 1040;

struct Case {
    std::string name;
    QString path;
};

std::vector<Case> g_cases = {{"landscape", {}}, {"portrait_exif6", {}}, {"portrait_upright", {}}};

bool load(CTAMRIDoc& doc, const Case& c)
{
    QFile file(c.path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const DecodeOutcome outcome = decodePicture(doc, file, DecodeOptions{PictureShape::ShowWhole});
    return outcome.result == DecodeResult::Read && doc.newPicture();
}

void registerBenchmarks()
{
    for (const Case& c : g_cases)
        benchmark::RegisterBenchmark(c.name.c_str(),
                                     [&c](benchmark::State& state) {
                                         CTAMRIDoc doc;
                                         doc.setScreenSize(kAreaWidth, kAreaHeight);
                                         for (auto _ : state)
                                             if (!load(doc, c))
                                                 state.SkipWithError("load failed");
                                     })
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime()
            ->Iterations(5)
            ->Repetitions(5)
            ->ReportAggregatesOnly(true);
}

} // namespace
} // namespace tamri::bench

int main(int argc, char** argv)
{
    using namespace tamri::bench;
    QCoreApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;

    QTemporaryDir dir;
    {
        const QImage photo = photograph(4032, 3024);
        const QByteArray landscape = tamri::test::encoded(photo, "jpeg", 90);
        const QByteArray bytes[] = {
            landscape,
            tamri::test::withExifOrientation(landscape, 6),
            tamri::test::encoded(photo.transformed(QTransform().rotate(90)), "jpeg", 90),
        };
        for (std::size_t i = 0; i < g_cases.size(); ++i) {
            g_cases[i].path = dir.filePath(QString::fromStdString(g_cases[i].name) + ".jpg");
            tamri::test::writeBytes(g_cases[i].path, bytes[i]);
        }
    }
    registerBenchmarks();
    MedianReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    const auto landscape = reporter.ms("landscape");
    std::printf("\n== Medians and ratios (one run, %d x %d game area, Show Whole)\n", kAreaWidth, kAreaHeight);
    for (const Case& c : g_cases) {
        const auto ms = reporter.ms(c.name);
        if (ms && landscape)
            std::printf("%-18s %8.2f ms  %5.2f x landscape\n", c.name.c_str(), *ms, *ms / *landscape);
    }
    std::printf("aim: each portrait at most 1.5 x landscape\n");
    return 0;
}
