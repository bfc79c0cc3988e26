#pragma once
#include "puzzle/Clock.h"
#include "puzzle/MoveHistory.h"
#include "puzzle/PlayUi.h"
#include "puzzle/Position.h"
#include "puzzle/ScreenState.h"

#include <string>

namespace tamri {

// The counters and records of the run, which no single game carries; nothing outlives the program.
struct RunCounters {
    int m_nScore = 0;             // of the last game
    int m_nTotalScore = 0;
    int m_nGamesPlayed = 0;
    int m_nPointsPerMinute = 0;
    int m_nLastPointsPerMinute = 0;
    int m_nHighRecord = 0;
    int m_nLowRecord = 0;
    bool m_bReached300 = false;
    Seconds m_timeStart = 0;
    Seconds m_timeEnd = 0;
    std::string m_strSummary;     // the last summary text
};

// The whole state of a run, kept in three parts that change for different reasons (the game with
// the moves that led to it, what the player is doing, the screen), and the run's totals. The view
// owns one; the functions of puzzle/ change it.
struct GameState {
    Position position;
    MoveHistory history;
    PlayUi ui;
    ScreenState screen;
    RunCounters run;
};

// A new run: defaults, the start time and the texts of the instructions.
GameState newGameState(Seconds now);
// The instructions and the title's difficulty in the current language of the core's texts: a new
// run has them, and the view puts them again before its first layout, so that the help font is
// fitted to the language they are shown in.
void setRunTexts(GameState& state);

} // namespace tamri
