#pragma once
#include "puzzle/Clock.h"
#include "puzzle/GameState.h"
#include "puzzle/SoundId.h"

#include <string>

namespace tamri::soak {

// The counters of a run as the rules of scoring state them, kept alongside the engine's: every
// game is solved with the least moves, so it scores 100 times the difficulty's factor.
class RunRules {
public:
    explicit RunRules(Seconds start) : m_start(start) {}

    // A game solved at `difficulty` that ended at `end`.
    void solved(int difficulty, Seconds end);

    // What differs between the engine's counters and sound for the last game and the rules;
    // empty when nothing does.
    std::string mismatch(const RunCounters& counters, SoundId sound) const;

    int score() const { return m_score; }

private:
    Seconds m_start;
    int m_score = 0;
    int m_games = 0;
    int m_total = 0;
    int m_perMinute = 0;
    int m_high = 0; // best and worst points per minute from the ninth game on
    int m_low = 0;
    SoundId m_sound = SoundId::Gong;
};

} // namespace tamri::soak
