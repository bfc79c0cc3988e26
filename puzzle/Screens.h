#pragma once
#include "puzzle/PictureNews.h"

namespace tamri {

enum class Screen {
    WrongExtension, // a message; the picture is not used
    TooBig,         // a message at every paint until another file is read
    TooSmall,       // likewise
    NewGame,        // the preview of a new game
    SizeOutOfRange, // a message; nothing of the file was read, so nothing of it is painted
    Board,          // the game in play, repainted as it is
    HomePage,       // the instructions with the difficulty button
};

// The screen a paint shows for the document's news: the first case that matches, in this order.
// `nameRead`: the file's name ends in an extension the game reads.
Screen chooseScreen(const PictureNews& news, bool nameRead, bool gameOn);

// Whether the news starts a game: the preview of a new picture. The paint and the recent-file list
// both ask this, so that a picture is listed exactly when it is played.
bool startsGame(const PictureNews& news, bool nameRead);

// Whether showing the screen takes the new picture up, so that the next paint does not show it
// again.
bool takesPictureUp(Screen screen);

} // namespace tamri
