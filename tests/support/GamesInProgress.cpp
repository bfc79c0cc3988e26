#include "tests/support/GamesInProgress.h"

#include "puzzle/Painting.h"
#include "puzzle/RandomGenerator.h"
#include "puzzle/Scramble.h"

namespace tamri::test {

const std::vector<StripeMove>& sampleMoves()
{
    static const std::vector<StripeMove> moves = {
        {{StripeKind::Row, 6}, 1},    {{StripeKind::Column, 4}, -1}, {{StripeKind::Row, 10}, -1},
        {{StripeKind::Column, 9}, 1}, {{StripeKind::Row, 6}, 1},
    };
    return moves;
}

void makeMove(GameState& state, const StripeMove& move)
{
    stepShift(state.board, move);
    updateShownMap(state.board, move, state.scramble.m_nGameDifficulty);
    notePaintedStripe(state.board, move.stripe);
    ++state.counters.m_nMoves;
}

GameState previewAt(int difficulty, std::uint32_t seed)
{
    GameState state = newGameState(kGameStart);
    state.flags.m_nDifficulty = difficulty;
    RandomGenerator random(seed);
    chooseScramble(state, random);
    state.flags.m_bPreviewTimer = true;
    return state;
}

GameState playAt(int difficulty, std::uint32_t seed, int moves)
{
    GameState state = previewAt(difficulty, seed);
    RandomGenerator random(seed + 1);
    applyScramble(state.board, state.scramble, random);
    state.board.m_mapPainted = state.board.m_mapShown; // the tick paints the whole board
    state.flags.m_bPreviewTimer = false;
    state.flags.m_bGameOn = true;
    state.counters.m_timeGameStart = kGameStart;
    const std::vector<StripeMove>& all = sampleMoves();
    for (int i = 0; i < moves; ++i)
        makeMove(state, all[static_cast<std::size_t>(i) % all.size()]);
    return state;
}

} // namespace tamri::test
