#pragma once
#include "puzzle/GameState.h"
#include "puzzle/Records.h"

#include <string>
#include <string_view>

namespace tamri {

// The least moves over the moves made, as a whole percentage rounded half up, at most 100.
int scorePercent(int leastMoves, int moves);

// Minutes since the start of the run, rounded to the nearest minute.
int minutesOn(Seconds start, Seconds end);

// Appends the time, games, cumulative score and, once the run has lasted a minute, the points
// per minute, their trend and the records; updates those counters. A solved game may set
// m_bReached300; a quit never does.
void appendCounterLines(std::string& summary, RunCounters& counters, int minutes, bool solved);

// The paragraph that ends the summary's run totals.
std::string closingParagraph();

// After the totals: how long the game took, and the looks at the picture when there were any.
void appendTimeLines(std::string& summary, Seconds seconds, int peeks);
// After the time: the hints, when there were any, and whether a hint's move helped to solve.
void appendHintLines(std::string& summary, int hints, bool helped);
// The best score and time of this picture at this difficulty, the game just ended included
// unless a hint helped it.
void appendBestLine(std::string& summary, int difficulty, const PictureBests& bests, bool helped = false);

} // namespace tamri
