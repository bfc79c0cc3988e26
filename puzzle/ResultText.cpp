#include "puzzle/ResultText.h"

#include "puzzle/Difficulty.h"
#include "puzzle/DurationText.h"
#include "puzzle/GameCode.h"
#include "puzzle/Translation.h"

namespace tamri {
namespace {

std::string heading(const Deal& deal)
{
    // The game's name is the same in every language.
    std::string line = "TAMRI";
    if (deal.daily)
        line += " " + withArguments(translated(TAMRI_TRANSLATABLE("ResultText", "Daily Puzzle %1")), {formatDate(*deal.daily)});
    return line;
}

std::string outcomeLine(const FinishedGame& game)
{
    // Whole sentences rather than pieces, so that each language orders its own words.
    const Phrase phrase =
        !game.solved    ? TAMRI_TRANSLATABLE_COUNTED("ResultText", "%1: gave up after %n move(s) (least %2) in %3")
        : game.helped() ? TAMRI_TRANSLATABLE_COUNTED("ResultText", "%1: solved with help in %n move(s) (least %2) in %3")
                        : TAMRI_TRANSLATABLE_COUNTED("ResultText", "%1: solved in %n move(s) (least %2) in %3");
    return withArguments(translatedCounted(phrase, game.moves),
                         {difficultyLabel(game.difficulty), std::to_string(game.leastMoves), durationText(game.seconds)});
}

} // namespace

std::string resultText(const FinishedGame& game)
{
    std::string text = heading(game.deal);
    text += "\n" + outcomeLine(game);
    text += "\n" + withArguments(translated(TAMRI_TRANSLATABLE("ResultText", "Peeks: %1. Hints: %2.")),
                                 {std::to_string(game.peeks), std::to_string(game.hints)});
    // A difficulty no code can hold has no code to pass on.
    if (const std::string code = encodeGameCode(gameCodeFor(game.difficulty, game.deal)); !code.empty())
        text += "\n" + withArguments(translated(TAMRI_TRANSLATABLE("ResultText", "Game code: %1")), {code});
    return text;
}

} // namespace tamri
