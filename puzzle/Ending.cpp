#include "puzzle/Ending.h"

#include "puzzle/Difficulty.h"
#include "puzzle/Summary.h"
#include "puzzle/TitleText.h"
#include "puzzle/Translation.h"

namespace tamri {

EndingOutcome endGame(GameState& state, Ending ending, const Clock& clock)
{
    const bool solved = ending == Ending::Done;
    RunCounters& counters = state.counters;
    std::string& summary = state.texts.m_strSummary;

    // A quit shows the picture whole again; a solved board already does, whatever its shifts.
    resetPosition(state.board);
    state.flags.m_bGameOn = false;

    if (solved) {
        counters.m_nScore = difficultyFactor(state.scramble.m_nGameDifficulty) *
                            scorePercent(state.scramble.m_nLeastMoves, counters.m_nMoves);
        counters.m_nTotalScore += counters.m_nScore;
    } else {
        counters.m_nScore = 0;
    }
    summary = solved ? translated(TAMRI_TRANSLATABLE("Summary", "DONE!")) : translated(TAMRI_TRANSLATABLE("Summary", "QUIT!"));
    summary += "\r\n\r\n" + withArguments(translated(TAMRI_TRANSLATABLE("Summary", "Score: %1")), {std::to_string(counters.m_nScore)});

    forgetFileName(state.texts);

    ++counters.m_nGamesPlayed;
    if (solved)
        counters.m_bReached300 = false;
    counters.m_timeEnd = clock.now();
    appendCounterLines(summary, counters, minutesOn(counters.m_timeStart, counters.m_timeEnd), solved);
    summary += closingParagraph();
    const Seconds seconds = counters.m_timeEnd - counters.m_timeGameStart;
    appendTimeLines(summary, seconds, state.aids.peeks);
    state.aids.peeking = false;

    const int sound = !solved ? kSoundQuit : counters.m_bReached300 ? kSoundReached300 : kSoundGong;
    const FinishedGame game{state.scramble.m_nGameDifficulty, solved,           counters.m_nScore,
                            counters.m_nMoves,                seconds,          state.aids.peeks};
    return {state.texts.m_strTitle, sound, summary, game};
}

void presentEnding(const EndingOutcome& outcome, GameHost& host)
{
    // The document forgets the file, so opening it again starts a new game with it.
    host.forgetDocumentPath();
    host.setWindowTitle(outcome.title);
    host.playSound(outcome.soundId);
    host.showSummary(outcome.summary);
}

} // namespace tamri
