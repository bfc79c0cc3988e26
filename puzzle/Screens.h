#pragma once
#include "puzzle/GameState.h"
#include "puzzle/PictureNews.h"

namespace tamri {

// The screen a newly opened picture calls for: its refusal for its size, a name the game does not
// read, or its preview.
Screen screenForNews(const PictureNews& news);

// The screen a paint of the whole window shows, with no new picture: a refusal again, the preview
// again (with a fresh scramble), the game, or the home page.
Screen screenForRedraw(const GameState& state);

// Whether the news starts a game: the preview of a new picture. The paint and the recent-file list
// both ask this, so that a picture is listed exactly when it is played.
bool startsGame(const PictureNews& news);

} // namespace tamri
