// Start-up to the picture's preview under a real window system (X11 or Wayland, whatever DISPLAY
// or WAYLAND_DISPLAY names; scripts/bench starts Xvfb with openbox), at the desktop scales laptops
// use, against scale 1 in the same run. The game leaves as soon as its first screen and the
// picture named on its command line are on the window (TAMRI_QUIT_AFTER_START).
#include "bench/picture/MedianReporter.h"
#include "bench/ui/RunProgram.h"

#include <benchmark/benchmark.h>

#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

const std::vector<std::string> kScales = {"1", "1.25", "1.5", "1.75", "2"};

double startToPicture(const std::string& scale)
{
    // A fresh settings folder each time: the window comes up as at a first start.
    QTemporaryDir settings;
    setenv("XDG_CONFIG_HOME", settings.path().toLocal8Bit().constData(), 1);
    setenv("XDG_DATA_HOME", settings.path().toLocal8Bit().constData(), 1);
    setenv("QT_SCALE_FACTOR", scale.c_str(), 1);
    return tamri::bench::runProgram({TAMRI_PROGRAM, std::string(TAMRI_SAMPLES_DIR) + "/balloons-1280x1024.bmp"});
}

} // namespace

int main(int argc, char** argv)
{
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) {
        std::fprintf(stderr, "startup_bench needs a display (scripts/bench starts one)\n");
        return 1;
    }
    setenv("TAMRI_QUIT_AFTER_START", "1", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    benchmark::Initialize(&argc, argv);
    for (const std::string& scale : kScales)
        benchmark::RegisterBenchmark(("StartToPicture/scale:" + scale).c_str(),
                                     [scale](benchmark::State& state) {
                                         for (auto _ : state) {
                                             const double seconds = startToPicture(scale);
                                             if (seconds < 0) {
                                                 state.SkipWithError("the game did not start and end cleanly");
                                                 return;
                                             }
                                             state.SetIterationTime(seconds);
                                         }
                                     })
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond)
            ->Iterations(5)
            ->Repetitions(3)
            ->ReportAggregatesOnly(true);
    tamri::bench::MedianReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    const auto atOne = reporter.ms("StartToPicture/scale:1");
    std::printf("\n== Start to the picture, medians against scale 1 in this run\n");
    for (const std::string& scale : kScales) {
        const auto ms = reporter.ms("StartToPicture/scale:" + scale);
        if (ms && atOne)
            std::printf("scale %-5s %8.1f ms  %5.2f x scale 1\n", scale.c_str(), *ms, *ms / *atOne);
    }
    std::printf("aim: every scale at most 1.5 x scale 1\n");
    return 0;
}
