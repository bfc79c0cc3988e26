#pragma once
#include "puzzle/BoardGrid.h"
#include "puzzle/Clock.h"
#include "puzzle/Difficulty.h"
#include "puzzle/Geometry.h"
#include "puzzle/Pad.h"
#include "puzzle/PictureNews.h"

#include <array>
#include <memory>
#include <optional>
#include <string>

namespace tamri {

// The screen layout, made from the game area by the first paint and again for another area.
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
    int m_nPageTwoFontHeight = 0;     // page 2's: the help font's, or smaller where page 2 needs it
    Size m_sizeW;                     // the letter "W" in the help font
};

// The texts on the screen and in the window's title.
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
    std::string m_strScreenAdvice;        // page 2's word on the samples for this screen
    std::optional<PadFamily> m_padNames;  // the pad whose buttons the help names; the keys when empty
    Seconds m_timePaint = 0;              // of the last paint, which m_strNow gives
};

// The screens a paint of the whole window chooses between.
enum class Screen {
    WrongExtension, // a message, once; the picture is not used
    TooBig,         // a message at every paint until another picture is opened
    TooSmall,       // likewise
    NewGame,        // the preview of a new game
    SizeOutOfRange, // a message; nothing of the file was read, so nothing of it is painted
    Board,          // the game in play, repainted as it is
    HomePage,       // the instructions with the difficulty button
};

// A message about a picture on the screen: a refusal, or a name the game does not read.
struct PictureMessage {
    Screen screen = Screen::TooBig;
    std::shared_ptr<const PictureNews> about;
};

// What the screen shows and where: thrown away and made again for another game area, except for
// what the board on it shows.
struct ScreenState {
    LayoutState layout;
    Size pictureArea; // what pictures are fitted to for this layout
    BoardGeometry board;
    Texts texts;
    // What the screen shows at each board position. A move repaints only its stripe, so at EASY to
    // HARD, where the shown map is rebuilt from all the shifts, other stripes may still show an
    // earlier shown map until the whole board is painted again.
    CellMap painted = identityMap();
    // The picture of the game in play, or of its preview.
    std::shared_ptr<const PictureNews> picture;
    // The message on the screen, if one is; a refusal's is told again at each paint.
    std::optional<PictureMessage> message;
};

} // namespace tamri
