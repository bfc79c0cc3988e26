#include "puzzle/Ending.h"

#include "puzzle/Difficulty.h"
#include "puzzle/Summary.h"
#include "puzzle/TitleText.h"
#include "puzzle/Translation.h"

namespace tamri {

EndingOutcome endGame(GameState& state, Ending ending, const Clock& clock)
{
    const bool solved = ending == Ending::Done;
    RunCounters& counters = state.run;
    std::string& summary = state.run.m_strSummary;

    // A quit shows the picture whole again; a solved board already does, whatever its shifts.
    resetPosition(state.position.board);
    state.position.course.m_bGameOn = false;

    if (solved) {
        counters.m_nScore = difficultyFactor(state.position.facts.difficulty) *
                            scorePercent(state.position.scramble.m_nLeastMoves, state.position.course.m_nMoves);
        counters.m_nTotalScore += counters.m_nScore;
    } else {
        counters.m_nScore = 0;
    }
    summary = solved ? translated(TAMRI_TRANSLATABLE("Summary", "DONE!")) : translated(TAMRI_TRANSLATABLE("Summary", "QUIT!"));
    summary += "\r\n\r\n" + withArguments(translated(TAMRI_TRANSLATABLE("Summary", "Score: %1")), {std::to_string(counters.m_nScore)});

    forgetFileName(state.screen.texts);

    ++counters.m_nGamesPlayed;
    if (solved)
        counters.m_bReached300 = false;
    counters.m_timeEnd = clock.now();
    appendCounterLines(summary, counters, minutesOn(counters.m_timeStart, counters.m_timeEnd), solved);
    summary += closingParagraph();
    const Seconds seconds = counters.m_timeEnd - state.position.facts.startedAt;
    appendTimeLines(summary, seconds, state.position.facts.peeks);
    appendHintLines(summary, state.position.facts.hints, solved && state.position.facts.hintMoves > 0);
    state.ui.aids.peeking = false;
    state.ui.aids.hint = {};
    state.history = {};

    const SoundId sound = !solved ? SoundId::Quit : counters.m_bReached300 ? SoundId::Reached300 : SoundId::Gong;
    const GameFacts& facts = state.position.facts;
    const FinishedGame game{facts.difficulty, solved, counters.m_nScore, state.position.course.m_nMoves, seconds,
                            facts.peeks, facts.hints, facts.hintMoves, state.position.scramble.m_nLeastMoves,
                            facts.deal};
    return {state.screen.texts.m_strTitle, sound, summary, game};
}

void presentEnding(const EndingOutcome& outcome, GameHost& host)
{
    // The document forgets the file, so opening it again starts a new game with it.
    host.forgetDocumentPath();
    host.setWindowTitle(outcome.title);
    host.playSound(outcome.sound);
    host.showSummary(outcome.summary);
}

} // namespace tamri
