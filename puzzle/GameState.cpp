#include "puzzle/GameState.h"

#include "puzzle/HelpTexts.h"

namespace tamri {

GameState newGameState(Seconds now)
{
    GameState state;
    state.run.m_timeStart = now;
    setRunTexts(state);
    return state;
}

void setRunTexts(GameState& state)
{
    Texts& texts = state.screen.texts;
    texts.m_strShortHelp = shortHelpText(texts.m_padNames);
    texts.m_strHelp = {helpPageOne(), helpPageTwo({}, true, texts.m_padNames)};
    texts.m_strMakerInfo = makerInfoText();
    texts.m_strDifficulty = difficultyTitlePart(state.ui.flags.m_nDifficulty);
}

} // namespace tamri
