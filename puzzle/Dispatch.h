#pragma once
#include "puzzle/Clock.h"
#include "puzzle/Ending.h"
#include "puzzle/GameState.h"
#include "puzzle/Input.h"

#include <optional>

namespace tamri {

// What an input changed, for the view to bring the screen up to date, in this order.
struct InputOutcome {
    enum class Page {
        Unchanged,
        Instructions,           // the help page over a game
        InstructionsWithButton, // the home page
        Board,                  // the game's board again, as it is
        White,                  // the whole window white
        Refreshed,              // a refusal put away: the document forgets it, then a whole paint
    };
    Page page = Page::Unchanged;
    std::optional<StripeMove> turned; // a stripe turned: repaint it
    bool difficultyChanged = false;   // the button (where shown) and the title
    bool overlaysChanged = false;     // the lit stripe, the keyboard's cell or the look at the picture
    bool summaryAgain = false;        // the last summary box again
    std::optional<EndingOutcome> ending; // the game closed: its sound and summary follow the screen
    bool describe = false;               // what a screen reader says may have changed
};

// The one way input reaches the game: the state changes by the rules, and the outcome says what
// to show. Nothing but the end of a look is taken before the first layout or while a closed game's
// summary is under way.
InputOutcome dispatch(GameState& state, const Input& input, const Clock& clock);

} // namespace tamri
