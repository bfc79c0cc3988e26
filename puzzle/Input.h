#pragma once
#include "puzzle/Geometry.h"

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
    // The difficulty on the home page.
    Difficulty,
    Other,
};

// One thing the player did, as the game takes it: the mouse's left button (pressed, moved while
// held, released, double-clicked), the look at the whole picture (begun, ended), or a key.
struct Input {
    enum class Kind { Press, Drag, Release, DoubleClick, PeekStart, PeekEnd, Key };
    Kind kind = Kind::Key;
    Point point{};                // for Press, Drag and Release, in the game's pixels
    GameKey key = GameKey::Other; // for Key

    static Input press(Point at) { return {Kind::Press, at, GameKey::Other}; }
    static Input drag(Point at) { return {Kind::Drag, at, GameKey::Other}; }
    static Input release(Point at) { return {Kind::Release, at, GameKey::Other}; }
    static Input doubleClick() { return {Kind::DoubleClick, {}, GameKey::Other}; }
    static Input peekStart() { return {Kind::PeekStart, {}, GameKey::Other}; }
    static Input peekEnd() { return {Kind::PeekEnd, {}, GameKey::Other}; }
    static Input keyPress(GameKey key) { return {Kind::Key, {}, key}; }
};

} // namespace tamri
