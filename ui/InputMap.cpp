#include "ui/InputMap.h"

#include <QKeyEvent>
#include <QKeySequence>
#include <QMouseEvent>

#include <array>

namespace tamri {
namespace {

// Which modifiers a key may come with.
enum class With {
    Any,          // the instruction keys, as they always have
    Plain,        // play keys: none but Shift and the keypad, so Ctrl+C and the like stay the window's
    Control,      // exactly Ctrl
    ControlShift, // exactly Ctrl and Shift
};

struct KeyBinding {
    int qtKey;
    GameKey key;
    With with;
    // A key held down repeats its action; help keys act once per press, so that holding one never
    // plays the game away.
    bool repeats;
};

constexpr std::array<KeyBinding, 20> kKeys{{
    {Qt::Key_F1, GameKey::F1, With::Any, true},
    {Qt::Key_PageUp, GameKey::PageUp, With::Any, true},
    {Qt::Key_PageDown, GameKey::PageDown, With::Any, true},
    {Qt::Key_Space, GameKey::Space, With::Any, true},
    {Qt::Key_F2, GameKey::F2, With::Any, true},
    {Qt::Key_End, GameKey::End, With::Any, true},
    {Qt::Key_Escape, GameKey::Escape, With::Any, true},
    {Qt::Key_Left, GameKey::CellLeft, With::Plain, true},
    {Qt::Key_Right, GameKey::CellRight, With::Plain, true},
    {Qt::Key_Up, GameKey::CellUp, With::Plain, true},
    {Qt::Key_Down, GameKey::CellDown, With::Plain, true},
    {Qt::Key_Q, GameKey::TurnRowUpLeft, With::Plain, true},
    {Qt::Key_C, GameKey::TurnRowDownRight, With::Plain, true},
    {Qt::Key_Z, GameKey::TurnColumnDownLeft, With::Plain, true},
    {Qt::Key_E, GameKey::TurnColumnUpRight, With::Plain, true},
    {Qt::Key_D, GameKey::Difficulty, With::Plain, true},
    {Qt::Key_H, GameKey::Hint, With::Plain, false},
    {Qt::Key_Z, GameKey::Undo, With::Control, false},
    {Qt::Key_Z, GameKey::Redo, With::ControlShift, false},
    {Qt::Key_Y, GameKey::Redo, With::Control, false},
}};

constexpr int kPeekKey = Qt::Key_P;

bool plain(const QKeyEvent& event)
{
    return !(event.modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier));
}

bool matches(const KeyBinding& binding, const QKeyEvent& event)
{
    if (binding.qtKey != event.key())
        return false;
    const Qt::KeyboardModifiers modifiers = event.modifiers() & ~Qt::KeypadModifier;
    switch (binding.with) {
    case With::Any:
        return true;
    case With::Plain:
        return plain(event);
    case With::Control:
        return modifiers == Qt::ControlModifier;
    case With::ControlShift:
        return modifiers == (Qt::ControlModifier | Qt::ShiftModifier);
    }
    return false;
}

QKeySequence sequenceOf(const KeyBinding& binding)
{
    switch (binding.with) {
    case With::Control:
        return QKeySequence(Qt::CTRL | Qt::Key(binding.qtKey));
    case With::ControlShift:
        return QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key(binding.qtKey));
    case With::Any:
    case With::Plain:
        break;
    }
    return QKeySequence(binding.qtKey);
}

Point pointOf(const QMouseEvent& event)
{
    const QPoint at = event.position().toPoint();
    return Point{at.x(), at.y()};
}

} // namespace

std::optional<Input> inputOfKeyPress(const QKeyEvent& event)
{
    if (event.key() == kPeekKey)
        return plain(event) && !event.isAutoRepeat() ? std::optional(Input::peekStart()) : std::nullopt;
    for (const KeyBinding& binding : kKeys)
        if (matches(binding, event))
            return binding.repeats || !event.isAutoRepeat() ? std::optional(Input::keyPress(binding.key)) : std::nullopt;
    return std::nullopt;
}

QList<QKeySequence> shortcutsOf(GameKey key)
{
    QList<QKeySequence> shortcuts;
    for (const KeyBinding& binding : kKeys)
        if (binding.key == key)
            shortcuts.append(sequenceOf(binding));
    return shortcuts;
}

std::optional<Input> inputOfKeyRelease(const QKeyEvent& event)
{
    if (event.key() == kPeekKey && !event.isAutoRepeat())
        return Input::peekEnd();
    return std::nullopt;
}

std::optional<Input> inputOfMouse(const QMouseEvent& event)
{
    switch (event.type()) {
    case QEvent::MouseButtonPress:
        if (event.button() == Qt::LeftButton)
            return Input::press(pointOf(event));
        if (event.button() == Qt::RightButton)
            return Input::peekStart();
        break;
    case QEvent::MouseMove:
        if (event.buttons() & Qt::LeftButton)
            return Input::drag(pointOf(event));
        break;
    case QEvent::MouseButtonRelease:
        if (event.button() == Qt::LeftButton)
            return Input::release(pointOf(event));
        if (event.button() == Qt::RightButton)
            return Input::peekEnd();
        break;
    case QEvent::MouseButtonDblClick:
        if (event.button() == Qt::LeftButton)
            return Input::doubleClick();
        break;
    default:
        break;
    }
    return std::nullopt;
}

} // namespace tamri
