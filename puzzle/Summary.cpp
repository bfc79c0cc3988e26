#include "puzzle/Summary.h"

#include "puzzle/Difficulty.h"
#include "puzzle/DurationText.h"

namespace tamri {
namespace {

constexpr std::string_view kBreak = "\r\n\r\n";

void appendRecordsLine(std::string& summary, RunCounters& counters, int perMinute, bool solved)
{
    summary += kBreak;
    if (perMinute > counters.m_nHighRecord) {
        summary += std::to_string(perMinute) + " Points Per Minute Is A New Record For You!";
        if (solved && perMinute > 299 && counters.m_nHighRecord < 300)
            counters.m_bReached300 = true;
        counters.m_nHighRecord = perMinute;
    } else if (perMinute < counters.m_nLowRecord) {
        summary += std::to_string(perMinute) + " Points Per Minute Is A New Low For You";
        counters.m_nLowRecord = perMinute;
    } else {
        summary += "Your High Record Is: " + std::to_string(counters.m_nHighRecord) +
                   " And Your Low Record Is: " + std::to_string(counters.m_nLowRecord);
    }
}

void appendTrendLine(std::string& summary, int perMinute, int previous)
{
    summary += kBreak;
    if (perMinute > previous)
        summary += "Up from: " + std::to_string(previous);
    else if (perMinute < previous)
        summary += "Down from: " + std::to_string(previous);
    else
        summary += "Same as before ";
}

} // namespace

int scorePercent(int leastMoves, int moves)
{
    // A solved board always follows a move; without one there is nothing to divide by.
    if (moves <= 0)
        return 100;
    const int percent = (100 * leastMoves + moves / 2) / moves;
    return percent > 100 ? 100 : percent;
}

int minutesOn(Seconds start, Seconds end)
{
    return static_cast<int>((end - start + 30) / 60);
}

void appendCounterLines(std::string& summary, RunCounters& counters, int minutes, bool solved)
{
    const int games = counters.m_nGamesPlayed;
    const int total = counters.m_nTotalScore;
    summary += std::string{kBreak} + "You Have Been On For: " + std::to_string(minutes) +
               (minutes == 1 ? " Minute" : " Minutes");
    summary += std::string{kBreak} + "You Have Played: " + std::to_string(games) + (games == 1 ? " Game" : " Games");
    summary += std::string{kBreak} + "Your Cumulative Score Is: " + std::to_string(total);
    if (minutes <= 0)
        return;

    const int perMinute = (total + minutes / 2) / minutes;
    counters.m_nPointsPerMinute = perMinute;
    // The records start from the ninth game and are first shown at the tenth.
    if (games == 9) {
        counters.m_nHighRecord = perMinute;
        counters.m_nLowRecord = perMinute;
    }
    summary += std::string{kBreak} + "Your Performance Is: " + std::to_string(perMinute) + " Points Per Minute";
    if (counters.m_nLastPointsPerMinute > 0)
        appendTrendLine(summary, perMinute, counters.m_nLastPointsPerMinute);
    if (games >= 10)
        appendRecordsLine(summary, counters, perMinute, solved);
    counters.m_nLastPointsPerMinute = perMinute;
}

std::string_view closingParagraph()
{
    return "\r\n\r\n\r\nAfter you exit this box, you can select the same picture or another one and then "
           "continue playing, or, if you wish to change the difficulty, press F1 and return to the home "
           "page so you can do that, or, press F2 to look at this box again.";
}

void appendTimeLines(std::string& summary, Seconds seconds, int peeks)
{
    summary += std::string{kBreak} + "Time: " + durationText(seconds);
    if (peeks > 0)
        summary += std::string{kBreak} + "Looks At The Picture: " + std::to_string(peeks);
}

void appendBestLine(std::string& summary, int difficulty, const PictureBests& bests)
{
    summary += std::string{kBreak} + "Best For This Picture At " + std::string{difficultyLabel(difficulty)} + ": ";
    if (!bests.score && !bests.seconds) {
        summary += "Not Solved Yet";
        return;
    }
    summary += bests.score ? std::to_string(*bests.score) + " Points" : std::string{"-"};
    summary += bests.seconds ? ", " + durationText(*bests.seconds) : std::string{};
}

} // namespace tamri
