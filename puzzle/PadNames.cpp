#include "puzzle/PadNames.h"

#include <algorithm>
#include <array>

namespace tamri {
namespace {

struct PadNameRow {
    std::string_view xbox;
    std::string_view playStation;
    std::string_view nintendo;

    std::string_view of(PadFamily family) const
    {
        switch (family) {
        case PadFamily::PlayStation:
            return playStation;
        case PadFamily::Nintendo:
            return nintendo;
        case PadFamily::Xbox:
        case PadFamily::Other:
            break;
        }
        // A pad of no known family is most likely made after the Xbox's layout.
        return xbox;
    }
};

struct ButtonNameRow {
    PadButton button;
    PadNameRow names;
};

// Nintendo prints A on the east button and B on the south one: the names follow the places.
constexpr std::array kButtonNames{
    ButtonNameRow{PadButton::South, {"A", "Cross", "B"}},
    ButtonNameRow{PadButton::East, {"B", "Circle", "A"}},
    ButtonNameRow{PadButton::West, {"X", "Square", "Y"}},
    ButtonNameRow{PadButton::North, {"Y", "Triangle", "X"}},
    ButtonNameRow{PadButton::Back, {"View", "Create", "\u2212"}},
    ButtonNameRow{PadButton::Guide, {"Xbox", "PS", "Home"}},
    ButtonNameRow{PadButton::Start, {"Menu", "Options", "+"}},
    ButtonNameRow{PadButton::LeftStick, {"LS", "L3", "LS"}},
    ButtonNameRow{PadButton::RightStick, {"RS", "R3", "RS"}},
    ButtonNameRow{PadButton::LeftShoulder, {"LB", "L1", "L"}},
    ButtonNameRow{PadButton::RightShoulder, {"RB", "R1", "R"}},
    ButtonNameRow{PadButton::DPadUp, {"D-pad up", "D-pad up", "D-pad up"}},
    ButtonNameRow{PadButton::DPadDown, {"D-pad down", "D-pad down", "D-pad down"}},
    ButtonNameRow{PadButton::DPadLeft, {"D-pad left", "D-pad left", "D-pad left"}},
    ButtonNameRow{PadButton::DPadRight, {"D-pad right", "D-pad right", "D-pad right"}},
};

struct AxisNameRow {
    PadAxis axis;
    PadNameRow names;
};

constexpr std::array kAxisNames{
    AxisNameRow{PadAxis::LeftX, {"Left stick", "Left stick", "Left stick"}},
    AxisNameRow{PadAxis::LeftY, {"Left stick", "Left stick", "Left stick"}},
    AxisNameRow{PadAxis::RightX, {"Right stick", "Right stick", "Right stick"}},
    AxisNameRow{PadAxis::RightY, {"Right stick", "Right stick", "Right stick"}},
    AxisNameRow{PadAxis::LeftTrigger, {"LT", "L2", "ZL"}},
    AxisNameRow{PadAxis::RightTrigger, {"RT", "R2", "ZR"}},
};

} // namespace

std::string_view padFamilyName(PadFamily family)
{
    switch (family) {
    case PadFamily::Xbox:
        return "Xbox";
    case PadFamily::PlayStation:
        return "PlayStation";
    case PadFamily::Nintendo:
        return "Nintendo";
    case PadFamily::Other:
        break;
    }
    return "Game controller";
}

std::string_view buttonName(PadFamily family, PadButton button)
{
    const auto row = std::find_if(kButtonNames.begin(), kButtonNames.end(),
                                  [button](const ButtonNameRow& r) { return r.button == button; });
    return row == kButtonNames.end() ? std::string_view{} : row->names.of(family);
}

std::string_view axisName(PadFamily family, PadAxis axis)
{
    const auto row = std::find_if(kAxisNames.begin(), kAxisNames.end(),
                                  [axis](const AxisNameRow& r) { return r.axis == axis; });
    return row == kAxisNames.end() ? std::string_view{} : row->names.of(family);
}

} // namespace tamri
