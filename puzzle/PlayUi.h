#pragma once
#include "puzzle/Difficulty.h"
#include "puzzle/Geometry.h"
#include "puzzle/HintState.h"
#include "puzzle/LoadStatus.h"
#include "puzzle/StripeMoves.h"

#include <optional>

namespace tamri {

// Together with the game's course these decide what every input does.
struct Flags {
    bool m_bPressInPreview = false; // the last press came during the preview: keys and release wait
    bool m_bDoubleClick = false;    // the next release is the second half of a double-click
    bool m_bHelpShown = false;      // the instructions are on the screen
    LoadStatus m_nLoadStatus = LoadStatus::Accepted; // the picture's; while it is refused, input waits
    int m_nDifficulty = kEasy;      // the button's: the difficulty of the next game
    int m_nHelpPage = 0;            // 0 first page, 1 second
};

// The drag under way.
struct DragState {
    Point m_ptDown{-1, -1}; // (-1, -1): no press that may start a move
    bool held = false;      // the button is down on a game's board: no other move until it comes up
};

// What the player may use beyond the mouse: a look at the whole picture, the keyboard's cell, and
// the stripe a held button would turn.
struct PlayAids {
    bool peeking = false;              // the picture is shown; no move may be made
    CellRef cursorCell{9, 7};          // the keyboard's cell, at the board's centre to begin with
    bool cursorShown = false;          // drawn once the player has used a key of it
    std::optional<StripeMove> litMove; // the move a release would make, lit while the button is held
    HintState hint;                    // the hint on the screen, if any
};

// What the player is doing: never saved with the game, and gone with the run.
struct PlayUi {
    Flags flags;
    DragState drag;
    PlayAids aids;
    // A closed game's sound and summary box, or the summary shown again, are still under way:
    // input to the board waits until the box is closed.
    bool summaryUnderWay = false;
};

} // namespace tamri
