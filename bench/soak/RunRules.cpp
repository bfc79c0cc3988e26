/*
 * Recomputes a run's score, rate and records from each game's difficulty and end time, then
 * compares them with the engine's counters. Call solved() once per finished game, in order, before
 * mismatch(), which reads only what the latest call left.
 */
#include "bench/soak/RunRules.h"

#include "puzzle/Difficulty.h"
#include "puzzle/GameHost.h"

#include <algorithm>

namespace tamri::soak {

void RunRules::solved(int difficulty, Seconds end)
{
    m_score = 100 * difficultyFactor(difficulty);
    ++m_games;
    m_total += m_score;
    // Adding 30 rounds to the nearest minute: 89 s gives 1, 90 s gives 2. Below 30 s the result is
    // 0 and the previous rate stays, which also avoids dividing by zero.
    const auto minutes = static_cast<int>((end - m_start + 30) / 60);
    if (minutes > 0)
        m_perMinute = (m_total + minutes / 2) / minutes;

    // The records start at the ninth game; a later game that first lifts the best past 299
    // plays the fanfare instead of the gong.
    const int previousHigh = m_high;
    if (m_games == 9) {
        m_high = m_low = m_perMinute;
    } else if (m_games > 9) {
        m_high = std::max(m_high, m_perMinute);
        m_low = std::min(m_low, m_perMinute);
    }
    // The high never falls, so the fanfare comes at most once a run, and not at all if the ninth
    // game already starts the record at 300.
    m_sound = m_games > 9 && previousHigh < 300 && m_high >= 300 ? SoundId::Reached300 : SoundId::Gong;
}

std::string RunRules::mismatch(const RunCounters& counters, SoundId sound) const
{
    std::string differences;
    const auto compare = [&differences](const char* name, int actual, int expected) {
        if (actual != expected)
            differences += std::string(differences.empty() ? "" : ", ") + name + " " +
                           std::to_string(actual) + " instead of " + std::to_string(expected);
    };
    compare("score", counters.m_nScore, m_score);
    compare("games played", counters.m_nGamesPlayed, m_games);
    compare("total score", counters.m_nTotalScore, m_total);
    compare("points per minute", counters.m_nPointsPerMinute, m_perMinute);
    compare("last points per minute", counters.m_nLastPointsPerMinute, m_perMinute);
    compare("high record", counters.m_nHighRecord, m_high);
    compare("low record", counters.m_nLowRecord, m_low);
    compare("sound", static_cast<int>(sound), static_cast<int>(m_sound));
    return differences;
}

} // namespace tamri::soak
