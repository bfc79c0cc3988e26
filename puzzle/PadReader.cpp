/*
 * Turns pad events into key presses, the start and end of the look, and window commands. read()
 * takes each event, updates what is remembered of that pad and returns the actions that follow:
 * buttons act when their held state changes, sticks and triggers when they pass a threshold while
 * armed. One repeat slot is shared by all pads and holds the D-pad direction pressed last. The
 * result does not depend on the screen; backKey() and onScreen() fit keys to it separately.
 */
#include "puzzle/PadReader.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

namespace tamri {
namespace {

std::vector<PadAction> padKey(GameKey key)
{
    return {PadAction{Input::keyPress(key)}};
}

std::vector<PadAction> padInput(Input input)
{
    return {PadAction{std::move(input)}};
}

std::vector<PadAction> padCommand(PadCommand command)
{
    return {PadAction{command}};
}

// An empty result tells button() that the button is not on the D-pad and is handled further down.
std::optional<GameKey> dpadKey(PadButton button)
{
    switch (button) {
    case PadButton::DPadLeft:
        return GameKey::CellLeft;
    case PadButton::DPadRight:
        return GameKey::CellRight;
    case PadButton::DPadUp:
        return GameKey::CellUp;
    case PadButton::DPadDown:
        return GameKey::CellDown;
    default:
        return std::nullopt;
    }
}

// The larger deflection counts, not the diagonal length: (12000, -20000) reaches 20000.
int stickReach(int x, int y)
{
    return std::max(std::abs(x), std::abs(y));
}

// The dominant axis wins, so a push a little off straight still moves the cell the way it leans.
GameKey stickDirection(int x, int y)
{
    // A tie goes sideways: (20000, 20000) gives CellRight.
    if (std::abs(x) >= std::abs(y))
        return x < 0 ? GameKey::CellLeft : GameKey::CellRight;
    return y < 0 ? GameKey::CellUp : GameKey::CellDown;
}

// The diagonals match the keys' places on the keyboard around S: Q up-left, E up-right, Z
// down-left, C down-right.
GameKey diagonalTurn(int x, int y)
{
    // Negative y is up. The caller lets through only pushes with both axes at kPadActAt or beyond,
    // so neither is zero here.
    if (y < 0)
        return x < 0 ? GameKey::TurnRowUpLeft : GameKey::TurnColumnUpRight;
    return x < 0 ? GameKey::TurnColumnDownLeft : GameKey::TurnRowDownRight;
}

} // namespace

std::vector<PadAction> PadReader::read(const PadEvent& event)
{
    // Handled before the lookup below, which would create a state for a pad that is leaving.
    if (event.kind == PadEvent::Kind::Removed)
        return removed(event.pad);
    // Creates the state on a pad's first event of whatever kind, so a pad works even if no Added
    // came before.
    PadState& state = m_pads[event.pad];
    switch (event.kind) {
    case PadEvent::Kind::ButtonDown:
        return button(event.pad, state, event.button, true);
    case PadEvent::Kind::ButtonUp:
        return button(event.pad, state, event.button, false);
    case PadEvent::Kind::Axis:
        break;
    default:
        return {};
    }

    // Out of range values are a driver's fault; clamped, they cannot overflow std::abs.
    const int value = std::clamp(event.value, -32768, 32767);
    switch (event.axis) {
    case PadAxis::LeftX:
    case PadAxis::LeftY: {
        // An event carries one axis, so the other keeps its last value and both are judged
        // together. With y at 0, x = 20000 moves right and disarms; 10000 is still not under 8192;
        // 5000 arms again, and the next push to 16384 or more acts.
        Stick& stick = state.left;
        (event.axis == PadAxis::LeftX ? stick.x : stick.y) = value;
        const int reach = stickReach(stick.x, stick.y);
        if (!stick.armed) {
            stick.armed = reach < kPadRearmBelow;
            return {};
        }
        if (reach < kPadActAt)
            return {};
        stick.armed = false;
        return padKey(stickDirection(stick.x, stick.y));
    }
    case PadAxis::RightX:
    case PadAxis::RightY: {
        Stick& stick = state.right;
        (event.axis == PadAxis::RightX ? stick.x : stick.y) = value;
        // Both axes must come back under kPadRearmBelow, so rolling the stick from one diagonal to
        // another turns only once.
        if (!stick.armed) {
            stick.armed = stickReach(stick.x, stick.y) < kPadRearmBelow;
            return {};
        }
        // Only a diagonal turns: a push straight along an axis stays armed until it leans.
        if (std::abs(stick.x) < kPadActAt || std::abs(stick.y) < kPadActAt)
            return {};
        stick.armed = false;
        return padKey(diagonalTurn(stick.x, stick.y));
    }
    case PadAxis::LeftTrigger:
    case PadAxis::RightTrigger: {
        const bool left = event.axis == PadAxis::LeftTrigger;
        Trigger& trigger = left ? state.leftTrigger : state.rightTrigger;
        // Each trigger has its own armed flag, so one held down does not block the other.
        if (!trigger.armed) {
            trigger.armed = value < kPadRearmBelow;
            return {};
        }
        if (value < kPadActAt)
            return {};
        trigger.armed = false;
        return padKey(left ? GameKey::TurnColumnDownLeft : GameKey::TurnColumnUpRight);
    }
    }
    return {};
}

std::vector<PadAction> PadReader::button(int pad, PadState& state, PadButton which, bool down)
{
    // A press the driver sends twice, or a release of a press from before the pad was read,
    // must not act twice or end what this pad never began.
    const auto at = std::find(state.held.begin(), state.held.end(), which);
    // The event counts only if it changes the held list: a press of a button not in it, or a
    // release of one that is.
    if (down == (at != state.held.end()))
        return {};
    if (down)
        state.held.push_back(which);
    else
        state.held.erase(at);

    if (const std::optional<GameKey> key = dpadKey(which)) {
        if (down) {
            state.direction = *key;
            // Replaces a repeat begun by another direction or another pad; only one runs at a
            // time.
            m_repeat = Repeat{pad, *key};
            return padKey(*key);
        }
        // Only the release of the latest direction clears it. With Left held and then Right
        // pressed, letting go of Left keeps Right repeating; letting go of Right stops the repeat,
        // and Left does not take over.
        if (state.direction == key)
            state.direction.reset();
        if (m_repeat && m_repeat->pad == pad && m_repeat->key == *key)
            m_repeat.reset();
        return {};
    }
    if (which == PadButton::West) {
        // Two pads may both hold the look: it begins with the first and ends with the last.
        if (peekHeldElsewhere(pad))
            return {};
        return padInput(down ? Input::peekStart() : Input::peekEnd());
    }
    // The remaining buttons act on the press; their release has only updated the held list.
    if (!down)
        return {};
    switch (which) {
    case PadButton::LeftShoulder:
        return padKey(GameKey::TurnRowUpLeft);
    case PadButton::RightShoulder:
        return padKey(GameKey::TurnRowDownRight);
    case PadButton::North:
        return padKey(GameKey::Hint);
    case PadButton::Back:
        return padKey(GameKey::Difficulty);
    case PadButton::South:
        return padCommand(PadCommand::Confirm);
    case PadButton::East:
        return padCommand(PadCommand::Back);
    case PadButton::Start:
        return padCommand(PadCommand::Menu);
    default:
        return {};
    }
}

std::vector<PadAction> PadReader::removed(int pad)
{
    std::vector<PadAction> actions;
    if (const auto at = m_pads.find(pad); at != m_pads.end()) {
        // A reference into the map entry, so the look must be checked before the erase below.
        const std::vector<PadButton>& held = at->second.held;
        // The look would otherwise stay on with no button left to end it.
        if (std::find(held.begin(), held.end(), PadButton::West) != held.end() && !peekHeldElsewhere(pad))
            actions.push_back(PadAction{Input::peekEnd()});
        m_pads.erase(at);
    }
    if (m_repeat && m_repeat->pad == pad)
        m_repeat.reset();
    // Sent last, after any end of the look, and even for a pad that never sent another event.
    actions.push_back(PadAction{PadCommand::Unplugged});
    return actions;
}

bool PadReader::peekHeldElsewhere(int pad) const
{
    return std::any_of(m_pads.begin(), m_pads.end(), [pad](const auto& entry) {
        const std::vector<PadButton>& held = entry.second.held;
        return entry.first != pad && std::find(held.begin(), held.end(), PadButton::West) != held.end();
    });
}

std::optional<GameKey> PadReader::heldDirection(int pad) const
{
    // find() rather than operator[], so asking about an unknown pad adds no state for it.
    const auto at = m_pads.find(pad);
    return at == m_pads.end() ? std::nullopt : at->second.direction;
}

std::optional<Input> PadReader::repeat() const
{
    if (!m_repeat)
        return std::nullopt;
    return Input::keyPress(m_repeat->key);
}

GameKey backKey(const GameState& state)
{
    return state.ui.flags.m_bHelpShown ? GameKey::Space : GameKey::Escape;
}

Input onScreen(const GameState& state, Input input)
{
    // The look and other inputs that are not keys pass unchanged, as do keys outside the four
    // below, such as the Space from backKey().
    if (!state.ui.flags.m_bHelpShown || input.kind != Input::Kind::Key)
        return input;
    switch (input.key) {
    case GameKey::CellRight:
    case GameKey::CellDown:
        return Input::keyPress(GameKey::PageDown);
    case GameKey::CellLeft:
    case GameKey::CellUp:
        return Input::keyPress(GameKey::PageUp);
    default:
        return input;
    }
}

} // namespace tamri
