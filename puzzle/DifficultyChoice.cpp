#include "puzzle/DifficultyChoice.h"

#include "puzzle/Difficulty.h"
#include "puzzle/TitleText.h"

namespace tamri {

void stepDifficulty(GameState& state)
{
    setDifficulty(state, nextDifficulty(state.ui.flags.m_nDifficulty));
}

void setDifficulty(GameState& state, int difficulty)
{
    if (difficulty < kEasy || difficulty > kXtra)
        return;
    state.ui.flags.m_nDifficulty = difficulty;
    state.screen.texts.m_strDifficulty = difficultyTitlePart(difficulty);
    rebuildTitle(state.screen.texts);
}

bool difficultyButtonShown(const GameState& state)
{
    return state.screen.layout.m_bLayoutDone && state.ui.flags.m_bHelpShown && !state.position.course.m_bGameOn &&
           !isRefused(state.ui.flags.m_nLoadStatus);
}

} // namespace tamri
