#include "puzzle/Ending.h"

#include "puzzle/Difficulty.h"
#include "puzzle/Summary.h"
#include "puzzle/TitleText.h"

namespace tamri {

void endGame(GameState& state, Ending ending, const Clock& clock, GameHost& host)
{
    const bool solved = ending == Ending::Done;
    RunCounters& counters = state.counters;
    std::string& summary = state.texts.m_strSummary;

    // A quit shows the picture whole again before anything else; a solved board already does.
    if (!solved)
        resetPosition(state.board);
    state.flags.m_bGameOn = false;

    if (solved) {
        counters.m_nScore = difficultyFactor(state.flags.m_nDifficulty) *
                            scorePercent(state.scramble.m_nLeastMoves, counters.m_nMoves);
        counters.m_nTotalScore += counters.m_nScore;
    } else {
        counters.m_nScore = 0;
    }
    summary = solved ? "DONE!" : "QUIT!";
    summary += "\r\n\r\nScore: " + std::to_string(counters.m_nScore);

    // The document forgets the file, so opening it again starts a new game with it.
    host.setDocumentPathName("NONE");
    state.texts.m_strFileName = std::string(" "); // a move: GCC 12 misreads assign(" ") at -O3
    rebuildTitle(state.texts);
    host.setWindowTitle(state.texts.m_strTitle);

    ++counters.m_nGamesPlayed;
    if (solved)
        counters.m_bReached300 = false;
    counters.m_timeEnd = clock.now();
    appendCounterLines(summary, counters, minutesOn(counters.m_timeStart, counters.m_timeEnd), solved);

    if (!solved)
        host.playSound(kSoundQuit);
    else
        host.playSound(counters.m_bReached300 ? kSoundReached300 : kSoundGong);

    summary += closingParagraph();
    host.showSummary(summary);

    if (solved)
        resetPosition(state.board);
}

} // namespace tamri
