#pragma once
#include "puzzle/SoundId.h"

#include <string_view>

namespace tamri {

// What the end of a game does outside the engine; the window implements it. The calls come in the
// order the player meets them and return at once: the window plays the sound and shows the box
// in its own time, the box only once the sound has played out.
class GameHost {
public:
    virtual ~GameHost() = default;
    // The document forgets the picture's path, so that the same file opens as a new picture.
    virtual void forgetDocumentPath() = 0;
    virtual void setWindowTitle(std::string_view title) = 0;
    // A sound that cannot play is silently skipped.
    virtual void playSound(SoundId sound) = 0;
    // The summary box, once the sound has played out; the player closes it.
    virtual void showSummary(std::string_view text) = 0;
};

} // namespace tamri
