#pragma once
#include "puzzle/BoardGrid.h"
#include "puzzle/Clock.h"
#include "puzzle/Difficulty.h"
#include "puzzle/Ending.h"
#include "puzzle/GameState.h"
#include "puzzle/MoveHistory.h"
#include "puzzle/PictureShape.h"
#include "puzzle/RandomGenerator.h"

#include <optional>
#include <string>

namespace tamri {

// What of a game in progress outlives the program: enough to put it back exactly at the next
// start. The picture fields are the edge's to fill; the rest comes from the game state.
struct SavedGame {
    std::string picturePath;
    std::string pictureHash; // SHA-256 of the file's bytes, as the records key pictures
    PictureShape pictureShape = PictureShape::ShowWhole;

    // The game itself. In a preview (its course says which) the chosen shifts are not on the board
    // yet: its orders are empty and its shown map the identity. Its start time is 0, since a time
    // of another run means nothing: `seconds` says how long it has been played.
    Position position;
    MoveHistory history; // for undo and redo across the restart
    Seconds seconds = 0;
    CellMap painted = identityMap(); // what the screen showed, drawn again on resuming
    bool instructionsShown = false;  // the instructions over the game
    int helpPage = 0;

    bool inPreview() const { return position.course.m_bPreviewTimer; }

    friend bool operator==(const SavedGame&, const SavedGame&) = default;
};

// The game under way in the state, or none: no picture, a refused one with no game behind it, or
// a game that has closed (its summary under way).
std::optional<SavedGame> saveGame(const GameState& state, Seconds now);

// The same game at the same position, whatever the time: a save that would change nothing else.
bool samePosition(const SavedGame& a, const SavedGame& b);

// Why the saved game cannot be played as it is (values out of range, a board no moves could make,
// a game already solved); empty when it can.
std::string checkSavedGame(const SavedGame& game);

// A checked saved game put back into the state, its clock going on from `now`: the board as it
// was, or for a preview the scrambled board its timer would have brought; the instructions over
// it where they were. The caller paints.
void resumeGame(GameState& state, const SavedGame& game, RandomGenerator& random, Seconds now);

// A saved game replaced by another picture or dropped with its picture, as the records take it:
// played and not solved.
FinishedGame abandonedGame(const SavedGame& game);

} // namespace tamri
