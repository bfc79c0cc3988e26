#pragma once
#include "picture/RecordedBytes.h"
#include "platform/FileContent.h"
#include "puzzle/Geometry.h"
#include "puzzle/PictureNews.h"
#include "puzzle/PictureShape.h"

#include <QString>

#include <memory>

namespace tamri {

// A picture as the player opened it, as one value: what it is (its full path, the shape choice it
// was opened with, its content's hash once the window has started it, the bytes its reader read)
// and what the game makes of it (the fitted picture, or the refusal and why). The window, the
// view and the keepers of the records and of the saved game share the one value.
struct OpenedPicture {
    QString path;
    PictureShape shape = PictureShape::ShowWhole;
    std::shared_ptr<const RecordedBytes> bytes;
    std::shared_ptr<const PictureNews> news;
    ContentHash hash;
};

// The picture fitted again for another game area from the bytes kept, exactly as a fresh open of
// the file there would fit it. A picture the choice it was opened with now refuses is shown whole,
// so that a game under way goes on. Null when nothing could be fitted.
std::shared_ptr<const ScreenImage> fitAgain(const OpenedPicture& picture, Size area);

} // namespace tamri
