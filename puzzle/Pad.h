#pragma once

namespace tamri {

// A game controller's controls by where they sit, not by what is printed on them: South is A on an
// Xbox pad, the cross on a PlayStation one and B on a Nintendo one.
enum class PadButton {
    South,
    East,
    West,
    North,
    Back,
    Guide,
    Start,
    LeftStick,
    RightStick,
    LeftShoulder,
    RightShoulder,
    DPadUp,
    DPadDown,
    DPadLeft,
    DPadRight,
    Other,
};

// Sticks from -32768 (left, up) to 32767 (right, down); triggers from 0 (let go) to 32767.
enum class PadAxis { LeftX, LeftY, RightX, RightY, LeftTrigger, RightTrigger };

// Whose names the buttons carry on the screen.
enum class PadFamily { Xbox, PlayStation, Nintendo, Other };

// One thing a controller did, as the game takes it: plugged in or out, a button pressed or let go,
// an axis moved. `pad` tells controllers apart while they are plugged in.
struct PadEvent {
    enum class Kind { Added, Removed, ButtonDown, ButtonUp, Axis };
    Kind kind = Kind::ButtonDown;
    int pad = 0;
    PadButton button = PadButton::Other; // for ButtonDown and ButtonUp
    PadAxis axis = PadAxis::LeftX;       // for Axis
    int value = 0;                       // for Axis
    PadFamily family = PadFamily::Other; // for Added, and every event after it from that pad
};

} // namespace tamri
