#include "puzzle/DifficultyChoice.h"

#include "puzzle/Difficulty.h"
#include "puzzle/TitleText.h"

namespace tamri {

void stepDifficulty(GameState& state)
{
    setDifficulty(state, nextDifficulty(state.flags.m_nDifficulty));
}

void setDifficulty(GameState& state, int difficulty)
{
    if (difficulty < kEasy || difficulty > kXtra)
        return;
    state.flags.m_nDifficulty = difficulty;
    state.texts.m_strDifficulty = difficultyTitlePart(difficulty);
    rebuildTitle(state.texts);
}

bool difficultyButtonShown(const GameState& state)
{
    return state.layout.m_bLayoutDone && state.flags.m_bHelpShown && !state.flags.m_bGameOn &&
           !isRefused(state.flags.m_nLoadStatus);
}

} // namespace tamri
