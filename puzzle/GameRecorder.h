#pragma once
#include "puzzle/Ending.h"
#include "puzzle/Records.h"

namespace tamri {

// Where closed games are kept beyond the run, for the picture being played; the program gives
// the game one (tests give a fake, and without one nothing is kept).
class GameRecorder {
public:
    virtual ~GameRecorder() = default;
    // Keeps the game and returns the picture's bests at its difficulty, this game included.
    virtual PictureBests record(const FinishedGame& game) = 0;
};

} // namespace tamri
