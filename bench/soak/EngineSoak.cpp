// Long play: thousands of games through the engine, each scrambled from a fresh random seed and
// solved by the inverse moves, at every difficulty in turn, with one run's counters carried from
// game to game. After each game the board, the ending and the counters are checked against the
// rules; the resident set is sampled every 1000 games and must stay flat once the run has warmed
// up. Prints games per second and the samples; exits 1 at the first broken rule.
//
//   engine_soak [--games N] [--seed S]     (defaults: 10000 games, a random seed, printed)
#include "tests/support/MemoryUse.h"
#include "bench/soak/RunRules.h"
#include "bench/soak/SoakGame.h"

#include "puzzle/Difficulty.h"
#include "puzzle/GameHost.h"

#include <charconv>
#include <chrono>
#include <cstdio>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace tamri::soak {
namespace {

constexpr int kSampleEvery = 1000;
// Growth of the resident set from the first sample after warming up to the last that counts as
// flat: a few pages of allocator slack, far below what a leak of even a few bytes a game leaves
// over thousands of games.
constexpr long kFlatSlackKilobytes = 256;
// The smallest common screen; its layout paints a picture of 800 x 600.
constexpr Size kClient{800, 600};

struct Options {
    int games = 10000;
    std::uint32_t seed = std::random_device{}();
};

std::optional<unsigned long> number(std::string_view text)
{
    unsigned long value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

std::optional<Options> parseOptions(int argc, char** argv)
{
    Options options;
    if (argc % 2 == 0)
        return std::nullopt;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string_view name = argv[i];
        const auto value = number(argv[i + 1]);
        if (!value)
            return std::nullopt;
        if (name == "--games" && *value > 0 && *value <= 10'000'000)
            options.games = static_cast<int>(*value);
        else if (name == "--seed" && *value <= 0xffffffffUL)
            options.seed = static_cast<std::uint32_t>(*value);
        else
            return std::nullopt;
    }
    return options;
}

long sampleResidentSet(int games, std::vector<long>& samples)
{
    const long kilobytes = test::residentKilobytes().value_or(0);
    samples.push_back(kilobytes);
    std::printf("  after %6d games: %6ld kB resident\n", games, kilobytes);
    return kilobytes;
}

int run(const Options& options)
{
    SoakTable table(kClient);
    std::printf("engine soak: %d games from seed %u on a %d x %d picture (layout row %d)\n",
                options.games, options.seed, table.pictureSize().cx, table.pictureSize().cy,
                table.layoutRow());

    SoakClock clock;
    SoakHost host;
    GameState state = newGameState(clock.now());
    state.screen.board = table.board();
    state.screen.layout.m_rcClient = {0, 0, table.pictureSize().cx, table.pictureSize().cy};
    RunRules rules(clock.now());
    std::mt19937 draw(options.seed);
    // The player speeds up halfway, so that the points per minute climb and the record rules
    // (new highs, the first pass over 300 with its fanfare) come into play, not only new lows.
    std::uniform_int_distribution<int> slowPace(2, 6), fastPace(1, 2);

    std::vector<long> samples;
    sampleResidentSet(0, samples);
    long long moves = 0;
    int firstPast300 = 0; // the game whose fanfare marked the record's first pass over 300
    const auto started = std::chrono::steady_clock::now();
    for (int game = 1; game <= options.games; ++game) {
        const int secondsPerMove = game <= options.games / 2 ? slowPace(draw) : fastPace(draw);
        const GamePlan plan{kEasy + (game - 1) % 4, static_cast<std::uint32_t>(draw()), secondsPerMove};
        try {
            moves += playSolvedGame(state, plan, table, clock, host);
            rules.solved(plan.difficulty, clock.now());
            if (const std::string differences = rules.mismatch(state.run, host.lastSound);
                !differences.empty())
                throw SoakFailure("counters: " + differences);
            if (host.lastSound == SoundId::Reached300)
                firstPast300 = game;
        } catch (const SoakFailure& failure) {
            std::printf("FAILED at game %d (difficulty %d, generator seed %u): %s\n", game,
                        plan.difficulty, plan.seed, failure.what());
            return 1;
        }
        if (game % kSampleEvery == 0)
            sampleResidentSet(game, samples);
    }
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();

    std::printf("%d games, %lld moves in %.2f s: %.0f games/s, %.0f moves/s\n", options.games,
                moves, seconds, options.games / seconds, double(moves) / seconds);
    std::printf("run counters: total score %d, %d points per minute, records %d high, %d low\n",
                state.run.m_nTotalScore, state.run.m_nPointsPerMinute,
                state.run.m_nHighRecord, state.run.m_nLowRecord);
    if (firstPast300 > 0)
        std::printf("the high record first passed 300 at game %d (its fanfare played)\n", firstPast300);
    if (samples.size() >= 3) {
        const long growth = samples.back() - samples[1];
        std::printf("resident set from game %d to game %d: %+ld kB\n", kSampleEvery,
                    (int(samples.size()) - 1) * kSampleEvery, growth);
        if (growth > kFlatSlackKilobytes) {
            std::printf("FAILED: the resident set grew by more than %ld kB\n", kFlatSlackKilobytes);
            return 1;
        }
    }
    return 0;
}

} // namespace
} // namespace tamri::soak

int main(int argc, char** argv)
{
    const auto options = tamri::soak::parseOptions(argc, argv);
    if (!options) {
        std::fprintf(stderr, "usage: engine_soak [--games N] [--seed S]\n");
        return 2;
    }
    return tamri::soak::run(*options);
}
