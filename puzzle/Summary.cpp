#include "puzzle/Summary.h"

#include "puzzle/Difficulty.h"
#include "puzzle/DurationText.h"
#include "puzzle/Translation.h"

#include <algorithm>
#include <climits>
#include <cstdint>

namespace tamri {
namespace {

constexpr std::string_view kBreak = "\r\n\r\n";

void appendRecordsLine(std::string& summary, RunCounters& counters, int perMinute, bool solved)
{
    summary += kBreak;
    if (perMinute > counters.m_nHighRecord) {
        summary += translatedCounted(
            TAMRI_TRANSLATABLE_COUNTED("Summary", "%n Points Per Minute Is A New Record For You!"), perMinute);
        if (solved && perMinute > 299 && counters.m_nHighRecord < 300)
            counters.m_bReached300 = true;
        counters.m_nHighRecord = perMinute;
    } else if (perMinute < counters.m_nLowRecord) {
        summary += translatedCounted(
            TAMRI_TRANSLATABLE_COUNTED("Summary", "%n Points Per Minute Is A New Low For You"), perMinute);
        counters.m_nLowRecord = perMinute;
    } else {
        summary += withArguments(
            translated(TAMRI_TRANSLATABLE("Summary", "Your High Record Is: %1 And Your Low Record Is: %2")),
            {std::to_string(counters.m_nHighRecord), std::to_string(counters.m_nLowRecord)});
    }
}

void appendTrendLine(std::string& summary, int perMinute, int previous)
{
    summary += kBreak;
    if (perMinute > previous)
        summary += withArguments(translated(TAMRI_TRANSLATABLE("Summary", "Up from: %1")), {std::to_string(previous)});
    else if (perMinute < previous)
        summary += withArguments(translated(TAMRI_TRANSLATABLE("Summary", "Down from: %1")), {std::to_string(previous)});
    else
        summary += translated(TAMRI_TRANSLATABLE("Summary", "Same as before "));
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
    summary += std::string{kBreak} +
               translatedCounted(TAMRI_TRANSLATABLE_COUNTED("Summary", "You Have Been On For: %n Minute(s)"), minutes);
    summary += std::string{kBreak} +
               translatedCounted(TAMRI_TRANSLATABLE_COUNTED("Summary", "You Have Played: %n Game(s)"), games);
    summary += std::string{kBreak} +
               withArguments(translated(TAMRI_TRANSLATABLE("Summary", "Your Cumulative Score Is: %1")), {std::to_string(total)});
    if (minutes <= 0)
        return;

    const int perMinute = (total + minutes / 2) / minutes;
    counters.m_nPointsPerMinute = perMinute;
    // The records start from the ninth game and are first shown at the tenth.
    if (games == 9) {
        counters.m_nHighRecord = perMinute;
        counters.m_nLowRecord = perMinute;
    }
    // English has always said "1 Points Per Minute"; other languages take their plural forms.
    summary += std::string{kBreak} +
               translatedCounted(TAMRI_TRANSLATABLE_COUNTED("Summary", "Your Performance Is: %n Points Per Minute"), perMinute);
    if (counters.m_nLastPointsPerMinute > 0)
        appendTrendLine(summary, perMinute, counters.m_nLastPointsPerMinute);
    if (games >= 10)
        appendRecordsLine(summary, counters, perMinute, solved);
    counters.m_nLastPointsPerMinute = perMinute;
}

std::string closingParagraph()
{
    return "\r\n\r\n\r\n" +
           translated(TAMRI_TRANSLATABLE(
               "Summary", "After you exit this box, you can select the same picture or another one and then "
                          "continue playing, or, if you wish to change the difficulty, press F1 and return to the home "
                          "page so you can do that, or, press F2 to look at this box again."));
}

void appendTimeLines(std::string& summary, Seconds seconds, int peeks)
{
    summary += std::string{kBreak} + withArguments(translated(TAMRI_TRANSLATABLE("Summary", "Time: %1")), {durationText(seconds)});
    if (peeks > 0)
        summary += std::string{kBreak} +
                   withArguments(translated(TAMRI_TRANSLATABLE("Summary", "Looks At The Picture: %1")), {std::to_string(peeks)});
}

void appendHintLines(std::string& summary, int hints, bool helped)
{
    if (hints > 0)
        summary += std::string{kBreak} +
                   withArguments(translated(TAMRI_TRANSLATABLE("Summary", "Hints Used: %1")), {std::to_string(hints)});
    if (helped)
        summary += std::string{kBreak} + translated(TAMRI_TRANSLATABLE("Summary", "Solved With Help: No Best Is Set"));
}

void appendBestLine(std::string& summary, int difficulty, const PictureBests& bests, bool helped)
{
    std::string best;
    if (!bests.score && !bests.seconds) {
        // A solve a hint helped sets no best, but it did solve the picture.
        best = helped ? translated(TAMRI_TRANSLATABLE("Summary", "None Without Help Yet"))
                      : translated(TAMRI_TRANSLATABLE("Summary", "Not Solved Yet"));
    } else {
        // A best past any real game's score comes only from an edited records file.
        best = bests.score ? translatedCounted(TAMRI_TRANSLATABLE_COUNTED("Summary", "%n Points"),
                                               static_cast<int>(std::min<std::int64_t>(*bests.score, INT_MAX)))
                           : std::string{"-"};
        best += bests.seconds ? ", " + durationText(*bests.seconds) : std::string{};
    }
    summary += std::string{kBreak} +
               withArguments(translated(TAMRI_TRANSLATABLE("Summary", "Best For This Picture At %1: %2")),
                             {difficultyLabel(difficulty), best});
}

} // namespace tamri
