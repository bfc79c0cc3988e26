#pragma once
#include "puzzle/Clock.h"
#include "puzzle/Ending.h"
#include "puzzle/GameState.h"
#include "puzzle/Input.h"
#include "puzzle/RandomGenerator.h"

#include <optional>

namespace tamri {

// What an input changed, for the view to bring the screen up to date, in this order.
struct InputOutcome {
    enum class Page {
        Unchanged,
        Instructions,           // the help page over a game
        InstructionsWithButton, // the home page
        Board,                  // the game's board again, over what the page showed
        BoardCells,             // the board's cells and margins over the picture already there
        White,                  // the whole window white
        Refreshed,              // a refusal put away: the whole window drawn again
        Preview,                // a new picture shown whole, for three seconds from now
        Message,                // the picture's message (ScreenState::message says which)
        Resumed,                // a saved game back: its board as it was left, or the instructions over it
    };
    Page page = Page::Unchanged;
    bool whole = false;               // the whole window is drawn: the short help goes down first
    std::optional<StripeMove> turned; // a stripe turned: repaint it
    bool difficultyChanged = false;   // the button (where shown) and the title
    bool summaryAgain = false;        // the last summary box again
    std::optional<EndingOutcome> ending; // the game closed: its sound and summary follow the screen
    bool describe = false;               // what a screen reader says may have changed
};

// The one way input reaches the game: the state changes by the rules, and the outcome says what
// to show. Of the player's own input, nothing but the end of a look is taken before the first
// layout or while a closed game's summary is under way.
InputOutcome dispatch(GameState& state, const Input& input, const Clock& clock, RandomGenerator& random);

} // namespace tamri
