#pragma once
#include "puzzle/GameState.h"

namespace tamri {

// What the document says about its last read, as a paint finds it.
struct PictureNews {
    bool newPicture = false; // a read finished and no screen has taken it up yet
    int loadStatus = 0;      // 0 accepted, 1 too small, 2 too big, 3 size out of range
    bool nameRead = true;    // the file's name ends in an extension the game reads
};

enum class Screen {
    WrongExtension, // a message; the picture is not used
    TooBig,         // a message at every paint until another file is read
    TooSmall,       // likewise
    NewGame,        // the preview of a new game
    SizeOutOfRange, // a message; nothing of the file was read, so nothing of it is painted
    Board,          // the game in play, repainted as it is
    HomePage,       // the instructions with the difficulty button
};

// The screen a paint shows: the first case that matches, in this order.
Screen chooseScreen(const PictureNews& news, bool gameOn);

// Whether showing the screen takes the new picture up, so that the next paint does not show it
// again.
bool takesPictureUp(Screen screen);

} // namespace tamri
