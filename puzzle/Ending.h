#pragma once
#include "puzzle/Clock.h"
#include "puzzle/GameHost.h"
#include "puzzle/GameState.h"

#include <string>

namespace tamri {

enum class Ending {
    Done, // the last move restored the picture
    Quit, // the player gave up with the End key
};

// A closed game as the lasting records take it.
struct FinishedGame {
    int difficulty = 0; // the one the game was scrambled at
    bool solved = false;
    int score = 0;
    int moves = 0;
    Seconds seconds = 0; // from the scramble to the end
    int peeks = 0;
    int hints = 0;
    int hintMoves = 0;
    int leastMoves = 0; // of its scramble
    Deal deal{};

    // Solved with a move a hint made: it counts as solved, but sets no best.
    bool helped() const { return solved && hintMoves > 0; }
};

// What the player is shown when a game closes, in this order: the document forgets the file, the
// title loses its name, a sound, then the summary box.
struct EndingOutcome {
    std::string title;
    SoundId sound = SoundId::Gong;
    std::string summary;
    FinishedGame game;
};

// Closes the game in the state at once: the shifts at 0 and the shown map the identity, no game
// on, score, counters and the summary text. Paints nothing and shows nothing; the caller puts
// the board on the screen first, then presents the outcome.
EndingOutcome endGame(GameState& state, Ending ending, const Clock& clock);

// Hands an ending to the host, in the order the player meets it.
void presentEnding(const EndingOutcome& outcome, GameHost& host);

} // namespace tamri
