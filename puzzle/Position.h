#pragma once
#include "puzzle/BoardGrid.h"
#include "puzzle/Clock.h"
#include "puzzle/Deal.h"
#include "puzzle/Difficulty.h"

#include <optional>

namespace tamri {

// The scramble of the current game.
struct ScrambleState {
    StripeTable m_anRowOrder{}; // entries 0..12: the order the row stripes were applied in
    StripeTable m_anColOrder{};
    int m_nRowShifted = 0;      // stripes given a shift, per family: what the difficulty's
    int m_nColShifted = 0;      // limits held the passes to, kept to check a scramble against them
    int m_nLeastMoves = 0;      // least moves that undo the whole scramble

    friend bool operator==(const ScrambleState&, const ScrambleState&) = default;
};

// Where the game is in its course, and how far the player has got.
struct GameCourse {
    bool m_bPreviewTimer = false; // the picture is shown whole for three seconds before the scramble
    bool m_bGameOn = false;       // a scrambled board is in play
    int m_nMoves = 0;             // moves made in this game

    friend bool operator==(const GameCourse&, const GameCourse&) = default;
};

// What else a game carries: the difficulty it was scrambled at, which rules its moves and its
// score whatever the button says meanwhile; when its board came up; the looks at the picture and
// the hints, each level shown counted, and of them the moves a hint made for the player; how its
// board was dealt; while it is paused, since when.
struct GameFacts {
    int difficulty = kEasy;
    Deal deal{};
    Seconds startedAt = 0;
    int peeks = 0;
    int hints = 0;
    int hintMoves = 0;
    std::optional<Seconds> pausedAt;

    friend bool operator==(const GameFacts&, const GameFacts&) = default;
};

// The game itself, apart from what the player is doing and what the screen shows: what a saved
// game carries, what a hint reads and what undo changes.
struct Position {
    GameCourse course;
    ScrambleState scramble;
    BoardPosition board;
    GameFacts facts;

    friend bool operator==(const Position&, const Position&) = default;
};

} // namespace tamri
