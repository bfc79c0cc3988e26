#pragma once
#include "puzzle/SavedGame.h"

namespace tamri {

// Where the game in progress is kept beyond the run; the program gives the view one (tests give a
// fake, and without one nothing is kept). The calls return at once.
class GameSaver {
public:
    virtual ~GameSaver() = default;
    // The game under way, at each change of its position: a move, a page, a look, a new preview.
    virtual void save(const SavedGame& game) = 0;
    // The game closed, solved or given up: nothing of it may come back.
    virtual void discard() = 0;
};

} // namespace tamri
