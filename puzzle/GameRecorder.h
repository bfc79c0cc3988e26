#pragma once
#include "puzzle/Ending.h"
#include "puzzle/Records.h"

#include <functional>

namespace tamri {

// Where closed games are kept beyond the run, for the picture being played; the program gives
// the game one (tests give a fake, and without one nothing is kept).
class GameRecorder {
public:
    virtual ~GameRecorder() = default;
    // Keeps the game and returns at once. `done` receives the picture's bests at the game's
    // difficulty, this game included, and is always called later on the caller's thread, never
    // inside record(): a caller is not entered again while it is still handing the game over.
    virtual void record(const FinishedGame& game, std::function<void(PictureBests)> done) = 0;
};

} // namespace tamri
