#pragma once
#include "puzzle/Deal.h"
#include "puzzle/Geometry.h"
#include "puzzle/PictureNews.h"

#include <memory>
#include <optional>
#include <utility>

namespace tamri {

// The keys the game answers; every other key is Other and goes on to the window's shortcuts.
enum class GameKey {
    // The instructions, the summary and the end of a game.
    F1,
    PageUp,
    PageDown,
    Space,
    F2,
    End,
    Escape,
    // Play without the mouse: the keyboard's cell along the stripes, and its stripes turned.
    CellLeft,
    CellRight,
    CellUp,
    CellDown,
    TurnRowUpLeft,
    TurnRowDownRight,
    TurnColumnDownLeft,
    TurnColumnUpRight,
    // Help for a player who is stuck.
    Hint,
    Undo,
    Redo,
    // The difficulty on the home page.
    Difficulty,
    Other,
};

struct SavedGame;

// One thing that happens to the game, as the game takes it: what the player did with the mouse's
// left button (pressed, moved while held, released, double-clicked), the look at the whole
// picture (begun, ended) or a key; a picture opened, with a saved game to resume on it, or an open
// that failed; the end of the three seconds the picture is shown whole; the window to be drawn
// again whole, as when it is first shown or a box over it has closed; the game paused.
struct Input {
    enum class Kind {
        Press, Drag, Release, DoubleClick, PeekStart, PeekEnd, Key, Picture, OpenFailed, PreviewTick, Redraw, Pause
    };
    Kind kind = Kind::Key;
    Point point{};                // for Press, Drag and Release, in the game's pixels
    GameKey key = GameKey::Other; // for Key
    std::shared_ptr<const PictureNews> picture; // for Picture
    std::shared_ptr<const SavedGame> resume;    // for Picture: the game to put back on it, if any
    std::optional<DealRequest> deal;            // for Picture: the deal the player named, if any

    static Input press(Point at) { return {Kind::Press, at, GameKey::Other, {}, {}, {}}; }
    static Input drag(Point at) { return {Kind::Drag, at, GameKey::Other, {}, {}, {}}; }
    static Input release(Point at) { return {Kind::Release, at, GameKey::Other, {}, {}, {}}; }
    static Input doubleClick() { return {Kind::DoubleClick, {}, GameKey::Other, {}, {}, {}}; }
    static Input peekStart() { return {Kind::PeekStart, {}, GameKey::Other, {}, {}, {}}; }
    static Input peekEnd() { return {Kind::PeekEnd, {}, GameKey::Other, {}, {}, {}}; }
    static Input keyPress(GameKey key) { return {Kind::Key, {}, key, {}, {}, {}}; }
    static Input opened(std::shared_ptr<const PictureNews> news, std::shared_ptr<const SavedGame> resume = {})
    {
        return {Kind::Picture, {}, GameKey::Other, std::move(news), std::move(resume), {}};
    }
    static Input dealt(std::shared_ptr<const PictureNews> news, DealRequest deal)
    {
        return {Kind::Picture, {}, GameKey::Other, std::move(news), {}, deal};
    }
    static Input openFailed() { return {Kind::OpenFailed, {}, GameKey::Other, {}, {}, {}}; }
    static Input previewTick() { return {Kind::PreviewTick, {}, GameKey::Other, {}, {}, {}}; }
    static Input redraw() { return {Kind::Redraw, {}, GameKey::Other, {}, {}, {}}; }
    // The controller the game was played with has gone: the game waits, clock and all.
    static Input pause() { return {Kind::Pause, {}, GameKey::Other, {}, {}, {}}; }
};

} // namespace tamri
