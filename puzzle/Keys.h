#pragma once
#include "puzzle/Clock.h"
#include "puzzle/Ending.h"
#include "puzzle/GameState.h"
#include "puzzle/Input.h"

namespace tamri {

enum class KeyAction {
    None,
    ShowInstructions, // draw the home page; with the difficulty button when no game is on
    ShowBoard,        // the instructions cleared from a game: repaint the board as it is
    ClearToWhite,     // the instructions cleared with no game: a white window
    ShowSummaryAgain, // the summary box with the text it last showed
    QuitGame,         // the game ended as "QUIT!": present `ending`
    DismissRefusal,   // a refused picture's message put away: the document forgets the refusal
                      // and the home page comes back
};

struct KeyOutcome {
    KeyAction action = KeyAction::None;
    bool withButton = false; // for ShowInstructions
    EndingOutcome ending;    // for QuitGame
};

// Every key does nothing after a press during the preview or while a picture is rejected.
bool keysIgnored(const Flags& flags);

// What one of the instruction keys (F1 to Escape) does in the state it finds, with the state
// changed accordingly (page, flags, and for End the whole ending of the game). Draws nothing;
// other keys do nothing here. While a refused picture's message is up,
// F1, Space and Escape put it away; a game that was on stays ended, as the refusal left it.
KeyOutcome onKey(GameState& state, GameKey key, const Clock& clock);

} // namespace tamri
