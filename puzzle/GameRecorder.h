#pragma once
#include "puzzle/Ending.h"
#include "puzzle/Summary.h"

#include <functional>

namespace tamri {

// Where closed games are kept beyond the run, for the picture being played; the program gives
// the game one (tests give a fake, and without one nothing is kept).
class GameRecorder {
public:
    virtual ~GameRecorder() = default;
    // Keeps the game and returns at once; `done` gets the picture's bests at its difficulty, this
    // game included, later, on the calling thread (never inside this call).
    virtual void record(const FinishedGame& game, std::function<void(PictureBests)> done) = 0;
};

} // namespace tamri
