// The engine's painting and moves against a plain copy of the same pixels, and the scramble.
// Prints the ratios of peers measured in this run after the table.
#include "puzzle/Difficulty.h"
#include "puzzle/GameState.h"
#include "puzzle/Mouse.h"
#include "puzzle/Painting.h"
#include "puzzle/Scramble.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <vector>

namespace tamri {
namespace {

struct Layout {
    const char* name;
    int width, height, u, x0, y0;
};

// The 1280 x 1024 layout (its fixed picture size) and the largest client the table admits.
constexpr Layout kLayouts[] = {
    {"1280x1020", 1280, 1020, 72, 104, 57},
    {"1899x1559", 1899, 1559, 84, 168, 0},
};

// A scrambled game on a screen, with its picture and canvas.
struct Game {
    std::vector<std::uint32_t> picture;
    std::vector<std::uint32_t> canvas;
    GameState state = newGameState(0);
    PaintTarget target;

    explicit Game(const Layout& screen, int difficulty = kEasy)
        : picture(static_cast<std::size_t>(screen.width) * screen.height),
          canvas(static_cast<std::size_t>(screen.width) * screen.height)
    {
        for (std::size_t i = 0; i < picture.size(); ++i)
            picture[i] = static_cast<std::uint32_t>(i * 2654435761u);
        target = {{canvas.data(), screen.width, screen.height, screen.width},
                  {picture.data(), screen.width, screen.height}};
        placeGrid(state.screen.board, screen.u, screen.x0, screen.y0);
        RandomGenerator random(2026);
        chooseScramble(state.position, difficulty, random);
        applyScramble(state.position, random);
        state.position.course.m_bGameOn = true;
    }
};

// Runs one way of putting a screenful of pixels on the canvas, over and over.
void repaint(benchmark::State& bench, const Layout& screen, void (*paint)(Game&))
{
    Game game(screen);
    for (auto _ : bench) {
        paint(game);
        benchmark::DoNotOptimize(game.canvas.data());
        benchmark::ClobberMemory();
    }
}

void paintWholeBoard(Game& game) { paintBoard(game.target, game.state.screen.board, game.state.position.board.m_mapShown); }
void paintMarginsOnly(Game& game) { paintMargins(game.target, game.state.screen.board); }
void copyAllPixels(Game& game)
{
    std::memcpy(game.canvas.data(), game.picture.data(), game.picture.size() * sizeof(std::uint32_t));
}

// A drag's whole effect on the middle row stripe of 11 cells: shift, shown map, stripe and
// margins repainted, move counted, completion tested. The scramble keeps the board unsolved.
void oneMove(benchmark::State& bench, const Layout& screen, int difficulty)
{
    Game game(screen, difficulty);
    game.state.position.board.m_anColShift[6] = 1;
    const StripeMove move{{StripeKind::Row, 9}, +1};
    for (auto _ : bench) {
        if (applyMove(game.state.position, move))
            bench.SkipWithError("the board came out solved");
        paintStripe(game.target, game.state.screen.board, game.state.position.board.m_mapShown, move.stripe);
        benchmark::DoNotOptimize(game.canvas.data());
    }
}

void scrambleAtXtra(benchmark::State& bench)
{
    GameState state = newGameState(0);
    placeGrid(state.screen.board, 72, 104, 57);
    RandomGenerator random(1);
    for (auto _ : bench) {
        chooseScramble(state.position, kXtra, random);
        applyScramble(state.position, random);
        benchmark::DoNotOptimize(state.position.board.m_mapShown);
    }
}

// Keeps the mean time of every benchmark so that peers can be compared after the run.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs)
            if (!run.error_occurred && run.run_type == Run::RT_Iteration)
                m_microseconds[run.benchmark_name()] = run.GetAdjustedRealTime();
    }
    void printRatio(const std::string& what, const std::string& of) const
    {
        const auto a = m_microseconds.find(what);
        const auto b = m_microseconds.find(of);
        if (a != m_microseconds.end() && b != m_microseconds.end())
            std::printf("%-36s / %-28s = %6.3f\n", what.c_str(), of.c_str(), a->second / b->second);
    }
    // What a move costs besides the margins it repaints.
    void printRatioWithout(const std::string& what, const std::string& part, const std::string& of) const
    {
        const auto a = m_microseconds.find(what);
        const auto p = m_microseconds.find(part);
        const auto b = m_microseconds.find(of);
        if (a != m_microseconds.end() && p != m_microseconds.end() && b != m_microseconds.end())
            std::printf("%-36s / %-28s = %6.3f\n", (what + " - margins").c_str(), of.c_str(),
                        (a->second - p->second) / b->second);
    }
    void printTime(const std::string& what) const
    {
        const auto a = m_microseconds.find(what);
        if (a != m_microseconds.end())
            std::printf("%-36s   %8.2f us\n", what.c_str(), a->second);
    }

private:
    std::map<std::string, double> m_microseconds;
};

} // namespace
} // namespace tamri

int main(int argc, char** argv)
{
    using namespace tamri;
    for (const Layout& screen : kLayouts) {
        const std::string size = screen.name;
        benchmark::RegisterBenchmark(("Memcpy/" + size).c_str(), repaint, screen, copyAllPixels)
            ->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark(("PaintBoard/" + size).c_str(), repaint, screen, paintWholeBoard)
            ->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark(("PaintMargins/" + size).c_str(), repaint, screen, paintMarginsOnly)
            ->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark(("Move/" + size).c_str(), oneMove, screen, kEasy)->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark(("MoveXtra/" + size).c_str(), oneMove, screen, kXtra)->Unit(benchmark::kMicrosecond);
    }
    benchmark::RegisterBenchmark("ScrambleXtra", scrambleAtXtra)->Unit(benchmark::kMicrosecond);

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    std::printf("\nRatios in this run (aim: board paint within 3x of memcpy, a move below 0.2 of a board paint)\n");
    for (const Layout& screen : kLayouts) {
        const std::string size = screen.name;
        reporter.printRatio("PaintBoard/" + size, "Memcpy/" + size);
        reporter.printRatio("Move/" + size, "PaintBoard/" + size);
        reporter.printRatio("MoveXtra/" + size, "PaintBoard/" + size);
        reporter.printRatio("PaintMargins/" + size, "PaintBoard/" + size);
        reporter.printRatioWithout("Move/" + size, "PaintMargins/" + size, "PaintBoard/" + size);
    }
    reporter.printTime("ScrambleXtra");
    return 0;
}
