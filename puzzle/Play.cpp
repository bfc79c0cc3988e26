#include "puzzle/Play.h"

#include "puzzle/MoveHistory.h"
#include "puzzle/Scramble.h"
#include "puzzle/TitleText.h"

namespace tamri {

void startPreview(GameState& state, RandomGenerator& random, std::string_view pathName)
{
    state.position.facts.deal.seed = random.state();
    chooseScramble(state.position, state.ui.flags.m_nDifficulty, random);
    nameGame(state.screen.texts, pathName, state.position.facts.deal.daily);
    state.position.course.m_bPreviewTimer = true;
    state.ui.flags.m_bHelpShown = false;
}

bool endPreview(GameState& state, RandomGenerator& random, Seconds now)
{
    // A tick for a preview already over (replaced by a resumed game, say) is stale.
    if (!state.position.course.m_bPreviewTimer)
        return false;
    state.position.course.m_bPreviewTimer = false;
    if (isRefused(state.ui.flags.m_nLoadStatus))
        return false;
    applyScramble(state.position, random);
    state.position.facts.startedAt = now;
    state.position.facts.peeks = state.position.facts.hints = state.position.facts.hintMoves = 0;
    state.history = startHistory(state.position);
    state.ui.aids.peeking = false;
    state.ui.aids.hint = {};
    showGame(state);
    return true;
}

void showGame(GameState& state)
{
    state.ui.flags.m_bHelpShown = false;
    state.position.course.m_bGameOn = true;
}

} // namespace tamri
