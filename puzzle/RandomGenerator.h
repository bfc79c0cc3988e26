#pragma once
#include <cstdint>

namespace tamri {

// The C runtime's linear congruential rule, so that a seed always gives the same scramble.
// One generator serves the whole run; it is passed to whoever draws, never reached globally.
class RandomGenerator {
public:
    static constexpr int kMax = 32767;

    explicit RandomGenerator(std::uint32_t seed) : m_state(seed) {}
    // A copy would replay the same draws and make two games alike.
    RandomGenerator(const RandomGenerator&) = delete;
    RandomGenerator& operator=(const RandomGenerator&) = delete;

    // Where the sequence stands: a generator set back to it draws the same from there on, which is
    // how a game code deals its board again.
    std::uint32_t state() const { return m_state; }
    void reseed(std::uint32_t seed) { m_state = seed; }

    // 0 .. 32767.
    int next()
    {
        m_state = m_state * 214013u + 2531011u;
        return static_cast<int>(m_state >> 16 & 0x7fffu);
    }

private:
    std::uint32_t m_state;
};

} // namespace tamri
