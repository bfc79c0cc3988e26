#pragma once
#include "puzzle/BoardGrid.h"
#include "puzzle/Clock.h"
#include "puzzle/Difficulty.h"
#include "puzzle/Geometry.h"
#include "puzzle/LoadStatus.h"
#include "puzzle/StripeMoves.h"

#include <array>
#include <optional>
#include <string>

namespace tamri {

// The screen layout, made from the client size by the first paint and then frozen.
struct LayoutState {
    Rect m_rcClient;                  // read at every paint
    Rect m_rcLayout{-1, -1, 0, 0};    // the client area the layout was made for
    Rect m_rcHelpText;                // where a help page is drawn
    Rect m_rcShortHelp;               // short instructions and load messages
    Rect m_rcButton;                  // the difficulty button's square
    Rect m_rcMeasure;                 // the last measurement while fitting the help font
    bool m_bLayoutDone = false;
    int m_nMarginX = 0;               // side margins of the texts, bottom margin of the short help
    int m_nMarginY = 0;               // top margin and the unit of the font heights
    int m_nHelpFontHeight = 0;        // cell height of the fitted help font
    Size m_sizeW;                     // the letter "W" in the help font
};

// The scramble of the current game.
struct ScrambleState {
    StripeTable m_anPool{};     // what the random orders are drawn from
    StripeTable m_anRowOrder{}; // entries 0..12: the order the row stripes were applied in
    StripeTable m_anColOrder{};
    int m_nRowShifted = 0;      // stripes given a shift, per family: what the difficulty's
    int m_nColShifted = 0;      // limits held the passes to, kept to check a scramble against them
    int m_nLeastMoves = 0;      // least moves that undo the whole scramble
    // The difficulty the scramble was chosen at. It rules the moves and the score of this game,
    // whatever the button says by the time the board comes up.
    int m_nGameDifficulty = kEasy;
};

// Sentinel hit score: no cell under the press.
inline constexpr int kNoHit = 0xFFFFFF;

// The drag under way.
struct DragState {
    Point m_ptDown{-1, -1}; // (-1, -1): no press that may start a move
};

// Moves of the game and the counters and records of the run; nothing outlives the program.
struct RunCounters {
    int m_nMoves = 0;
    int m_nScore = 0;
    int m_nTotalScore = 0;
    int m_nGamesPlayed = 0;
    int m_nPointsPerMinute = 0;
    int m_nLastPointsPerMinute = 0;
    int m_nHighRecord = 0;
    int m_nLowRecord = 0;
    bool m_bReached300 = false;
    Seconds m_timeStart = 0;
    Seconds m_timeEnd = 0;
    Seconds m_timePaint = 0;
    Seconds m_timeGameStart = 0; // when the board of this game was scrambled
};

struct Texts {
    std::array<std::string, 2> m_strHelp; // the two pages of instructions
    std::string m_strShortHelp;
    std::string m_strMakerInfo;           // printed after page 2
    std::string m_strNow;                 // date and time of the last paint
    std::string m_strNoticeLine;          // maker's notice, date, version
    std::string m_strFileName = " ";      // " -- " and the picture's path during a game
    std::string m_strDifficulty{difficultyTitlePart(kEasy)};
    std::string m_strTitle;               // notice line + file name + difficulty
    std::string m_strWork;                // the text measured while fitting the help font
    std::string m_strSummary;             // the last summary text
};

// Together these decide what every input does.
struct Flags {
    bool m_bPreviewTimer = false;  // the three-second preview runs
    bool m_bPressInPreview = false; // the last press came during the preview: keys and release wait
    bool m_bDoubleClick = false;   // the next release is the second half of a double-click
    bool m_bGameOn = false;        // a scrambled board is in play
    bool m_bHelpShown = false;     // the instructions are on the screen
    LoadStatus m_nLoadStatus = LoadStatus::Accepted; // the document's, copied at every paint
    int m_nDifficulty = kEasy;
    int m_nHelpPage = 0;           // 0 first page, 1 second
};

// What the player may use beyond the mouse: a look at the whole picture, the keyboard's cell, and
// the stripe a held button would turn.
struct PlayAids {
    int peeks = 0;                    // looks at the whole picture in this game
    bool peeking = false;             // the picture is shown; no move may be made
    CellRef cursorCell{9, 7};         // the keyboard's cell, at the board's centre to begin with
    bool cursorShown = false;         // drawn once the player has used a key of it
    std::optional<StripeMove> litMove; // the move a release would make, lit while the button is held
};

// The whole state of a run; the view owns one, the functions of puzzle/ change it.
struct GameState {
    LayoutState layout;
    BoardState board;
    ScrambleState scramble;
    DragState drag;
    RunCounters counters;
    Texts texts;
    Flags flags;
    PlayAids aids;
    // A closed game's sound and summary box, or the summary shown again, are still under way:
    // input to the board waits until the box is closed.
    bool summaryUnderWay = false;
};

// A new run: defaults, the start time and the texts of the instructions.
GameState newGameState(Seconds now);
// The instructions and the title's difficulty in the current language of the core's texts: a new
// run has them, and the view puts them again before its first layout, so that the help font is
// fitted to the language they are shown in.
void setRunTexts(GameState& state);

} // namespace tamri
