#include "ui/InputMap.h"

#include <QKeyEvent>
#include <QMouseEvent>

#include <array>

namespace tamri {
namespace {

struct KeyBinding {
    int qtKey;
    GameKey key;
    // Play keys act only unmodified (Shift and the keypad aside), so Ctrl+C and the like stay the
    // window's; the instruction keys take any modifier, as they always have.
    bool plainOnly;
};

constexpr std::array<KeyBinding, 16> kKeys{{
    {Qt::Key_F1, GameKey::F1, false},
    {Qt::Key_PageUp, GameKey::PageUp, false},
    {Qt::Key_PageDown, GameKey::PageDown, false},
    {Qt::Key_Space, GameKey::Space, false},
    {Qt::Key_F2, GameKey::F2, false},
    {Qt::Key_End, GameKey::End, false},
    {Qt::Key_Escape, GameKey::Escape, false},
    {Qt::Key_Left, GameKey::CellLeft, true},
    {Qt::Key_Right, GameKey::CellRight, true},
    {Qt::Key_Up, GameKey::CellUp, true},
    {Qt::Key_Down, GameKey::CellDown, true},
    {Qt::Key_Q, GameKey::TurnRowUpLeft, true},
    {Qt::Key_C, GameKey::TurnRowDownRight, true},
    {Qt::Key_Z, GameKey::TurnColumnDownLeft, true},
    {Qt::Key_E, GameKey::TurnColumnUpRight, true},
    {Qt::Key_D, GameKey::Difficulty, true},
}};

constexpr int kPeekKey = Qt::Key_P;

bool plain(const QKeyEvent& event)
{
    return !(event.modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier));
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
        if (binding.qtKey == event.key())
            return !binding.plainOnly || plain(event) ? std::optional(Input::keyPress(binding.key)) : std::nullopt;
    return std::nullopt;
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
