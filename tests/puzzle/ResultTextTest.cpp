#include "puzzle/ResultText.h"

#include "puzzle/Difficulty.h"
#include "puzzle/GameCode.h"

#include <gtest/gtest.h>

#include <variant>

namespace tamri {
namespace {

constexpr std::uint32_t kSeed = 786775990u;
constexpr std::uint64_t kFingerprint = 0xF00DFACE12345678u;

Deal dealOf(std::optional<CalendarDate> daily = std::nullopt)
{
    Deal deal;
    deal.seed = kSeed;
    deal.fingerprint = kFingerprint;
    deal.daily = daily;
    deal.named = true;
    return deal;
}

FinishedGame game(int difficulty, bool solved, int moves, int leastMoves, Seconds seconds, int peeks = 0,
                  int hints = 0, int hintMoves = 0, Deal deal = dealOf())
{
    FinishedGame g;
    g.difficulty = difficulty;
    g.solved = solved;
    g.moves = moves;
    g.leastMoves = leastMoves;
    g.seconds = seconds;
    g.peeks = peeks;
    g.hints = hints;
    g.hintMoves = hintMoves;
    g.deal = deal;
    return g;
}

std::string codeLine(int difficulty)
{
    return "Game code: " + encodeGameCode(gameCodeFor(difficulty, dealOf()));
}

TEST(ResultText, SaysHowTheGameEnded)
{
    struct Case {
        const char* name;
        FinishedGame game;
        std::string expected;
    };
    const Case cases[] = {
        {"a daily solve", game(kMedium, true, 14, 12, 185, 0, 0, 0, dealOf(CalendarDate::of(2026, 12, 24))),
         "TAMRI Daily Puzzle 2026-12-24\nMED.: solved in 14 moves (least 12) in 3:05\nPeeks: 0. Hints: 0.\n" +
             codeLine(kMedium)},
        {"a code's game, one move", game(kXtra, true, 1, 1, 42),
         "TAMRI\nXTRA: solved in 1 move (least 1) in 0:42\nPeeks: 0. Hints: 0.\n" + codeLine(kXtra)},
        {"a quit", game(kEasy, false, 30, 8, 3723, 2, 1),
         "TAMRI\nEASY: gave up after 30 moves (least 8) in 1:02:03\nPeeks: 2. Hints: 1.\n" + codeLine(kEasy)},
        {"a quit before any move", game(kEasy, false, 0, 8, 5),
         "TAMRI\nEASY: gave up after 0 moves (least 8) in 0:05\nPeeks: 0. Hints: 0.\n" + codeLine(kEasy)},
        {"a solve a hint's move helped", game(kHard, true, 20, 12, 600, 1, 3, 2),
         "TAMRI\nHARD: solved with help in 20 moves (least 12) in 10:00\nPeeks: 1. Hints: 3.\n" + codeLine(kHard)},
        // Hints looked at but no move of theirs made: solved alone, as the records count it.
        {"hints shown, none played", game(kHard, true, 12, 12, 75, 0, 2, 0),
         "TAMRI\nHARD: solved in 12 moves (least 12) in 1:15\nPeeks: 0. Hints: 2.\n" + codeLine(kHard)},
        // A hint's move in a game given up did not solve it.
        {"a quit after a hint's move", game(kMedium, false, 9, 12, 61, 0, 3, 1),
         "TAMRI\nMED.: gave up after 9 moves (least 12) in 1:01\nPeeks: 0. Hints: 3.\n" + codeLine(kMedium)},
    };
    for (const Case& c : cases)
        EXPECT_EQ(resultText(c.game), c.expected) << c.name;
}

TEST(ResultText, TheCodeDealsTheGameAgain)
{
    for (const auto& daily : {std::optional<CalendarDate>{}, CalendarDate::of(2027, 1, 3)}) {
        const std::string text = resultText(game(kHard, true, 40, 30, 100, 0, 0, 0, dealOf(daily)));
        const std::string printed = text.substr(text.rfind(' ') + 1);
        const auto code = decodeGameCode(printed);
        ASSERT_TRUE(std::holds_alternative<GameCode>(code)) << text;
        EXPECT_EQ(std::get<GameCode>(code), (GameCode{kGameCodeVersion, kHard, kSeed, kFingerprint})) << text;
    }
}

} // namespace
} // namespace tamri
