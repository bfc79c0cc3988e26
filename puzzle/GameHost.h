#pragma once
#include <string_view>

namespace tamri {

inline constexpr int kSoundGong = 101;       // a solved game
inline constexpr int kSoundQuit = 103;       // a game given up
inline constexpr int kSoundReached300 = 104; // a solved game that first lifts the high record to 300

// What the end of a game does outside the engine; the window implements it.
class GameHost {
public:
    virtual ~GameHost() = default;
    // Returns when the sound has played out; a sound that cannot play is silently skipped.
    virtual void playSound(int soundId) = 0;
    // Called with "NONE" (not added to the recent files) so that the same file opens as a new picture.
    virtual void setDocumentPathName(std::string_view pathName) = 0;
    virtual void setWindowTitle(std::string_view title) = 0;
    // Shows the summary box modally; returns when the player has closed it.
    virtual void showSummary(std::string_view text) = 0;
};

} // namespace tamri
