#include "puzzle/GameState.h"

#include "puzzle/HelpTexts.h"

namespace tamri {

GameState newGameState(Seconds now)
{
    GameState state;
    state.counters.m_timeStart = now;
    state.texts.m_strShortHelp = shortHelpText();
    state.texts.m_strHelp = {std::string{helpPageOne()}, std::string{helpPageTwo()}};
    state.texts.m_strMakerInfo = makerInfoText();
    return state;
}

} // namespace tamri
