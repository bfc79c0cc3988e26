#pragma once
#include "puzzle/Input.h"

#include <QList>

#include <optional>

class QKeyEvent;
class QKeySequence;
class QMouseEvent;

namespace tamri {

// Qt's events as the game's input values: one table for the keys, one rule for the buttons.
// std::nullopt for what the game does not take; such a key goes on to the window's shortcuts.
std::optional<Input> inputOfKeyPress(const QKeyEvent& event);
std::optional<Input> inputOfKeyRelease(const QKeyEvent& event);
// The keys of one game key as the menus show and take them, the first the one they name.
QList<QKeySequence> shortcutsOf(GameKey key);
// A press, a move with the left button held, a release or a double-click.
std::optional<Input> inputOfMouse(const QMouseEvent& event);

} // namespace tamri
