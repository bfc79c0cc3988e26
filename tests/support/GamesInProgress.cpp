/*
 * Builds game states by running the core's own steps: previewAt makes a new game and chooses its
 * scramble, and playAt carries that state on through the scramble and a number of moves.
 */
#include "tests/support/GamesInProgress.h"

#include "puzzle/MoveHistory.h"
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
    tamri::makeMove(state.position, state.history, move);
    // Must follow the move, since it takes the stripe from the shown map the move has just
    // changed.
    notePaintedStripe(state.screen.painted, state.position.board.m_mapShown, move.stripe);
}

GameState previewAt(int difficulty, std::uint32_t seed)
{
    GameState state = newGameState(kGameStart);
    state.ui.flags.m_nDifficulty = difficulty;
    RandomGenerator random(seed);
    chooseScramble(state.position, difficulty, random);
    state.position.course.m_bPreviewTimer = true;
    return state;
}

GameState playAt(int difficulty, std::uint32_t seed, int moves)
{
    GameState state = previewAt(difficulty, seed);
    // A second generator, so that drawing here leaves what previewAt chose for the same seed
    // unchanged.
    RandomGenerator random(seed + 1);
    applyScramble(state.position, random);
    state.screen.painted = state.position.board.m_mapShown; // the tick paints the whole board
    state.position.course.m_bPreviewTimer = false;
    state.position.course.m_bGameOn = true;
    state.position.facts.startedAt = kGameStart;
    // The history starts from the position as it stands, so the scramble must already be applied.
    state.history = startHistory(state.position);
    const std::vector<StripeMove>& all = sampleMoves();
    for (int i = 0; i < moves; ++i)
        makeMove(state, all[static_cast<std::size_t>(i) % all.size()]);
    return state;
}

} // namespace tamri::test
