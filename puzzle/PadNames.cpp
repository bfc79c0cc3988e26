/*
 * Turns a pad's family and one of its controls into the text to show for it. Two constant tables
 * hold a row per named control, with a phrase for each of three families. A lookup searches for
 * the control's row, lets the family pick the phrase and passes that through translated() at the
 * time of the call. No state is kept, so the calls need no order.
 */
#include "puzzle/PadNames.h"

#include "puzzle/Translation.h"

#include <algorithm>
#include <array>

namespace tamri {
namespace {

// As printed on the pad: the same in every language, so not offered to translators.
constexpr Phrase printed(const char* text)
{
    return Phrase{"PadNames", text};
}

// Rows are initialised by position: Xbox, PlayStation, Nintendo. All three fields are Phrases, so
// a row written in another order still compiles and shows the wrong names.
struct PadNameRow {
    Phrase xbox;
    Phrase playStation;
    Phrase nintendo;

    Phrase of(PadFamily family) const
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

// For a control named alike on all three families, so its row gives the phrase once.
constexpr PadNameRow everywhere(Phrase name)
{
    return {name, name, name};
}

// Found by its button field, not by its place in the table, so the rows may stand in any order.
struct ButtonNameRow {
    PadButton button;
    PadNameRow names;
};

// Nintendo prints A on the east button and B on the south one: the names follow the places.
constexpr std::array kButtonNames{
    ButtonNameRow{PadButton::South, {printed("A"), TAMRI_TRANSLATABLE("PadNames", "Cross"), printed("B")}},
    ButtonNameRow{PadButton::East, {printed("B"), TAMRI_TRANSLATABLE("PadNames", "Circle"), printed("A")}},
    ButtonNameRow{PadButton::West, {printed("X"), TAMRI_TRANSLATABLE("PadNames", "Square"), printed("Y")}},
    ButtonNameRow{PadButton::North, {printed("Y"), TAMRI_TRANSLATABLE("PadNames", "Triangle"), printed("X")}},
    ButtonNameRow{PadButton::Back,
                  {TAMRI_TRANSLATABLE("PadNames", "View"), TAMRI_TRANSLATABLE("PadNames", "Create"), printed("\u2212")}},
    ButtonNameRow{PadButton::Guide, {printed("Xbox"), printed("PS"), TAMRI_TRANSLATABLE("PadNames", "Home")}},
    ButtonNameRow{PadButton::Start,
                  {TAMRI_TRANSLATABLE("PadNames", "Menu"), TAMRI_TRANSLATABLE("PadNames", "Options"), printed("+")}},
    ButtonNameRow{PadButton::LeftStick, {printed("LS"), printed("L3"), printed("LS")}},
    ButtonNameRow{PadButton::RightStick, {printed("RS"), printed("R3"), printed("RS")}},
    ButtonNameRow{PadButton::LeftShoulder, {printed("LB"), printed("L1"), printed("L")}},
    ButtonNameRow{PadButton::RightShoulder, {printed("RB"), printed("R1"), printed("R")}},
    ButtonNameRow{PadButton::DPadUp, everywhere(TAMRI_TRANSLATABLE("PadNames", "D-pad up"))},
    ButtonNameRow{PadButton::DPadDown, everywhere(TAMRI_TRANSLATABLE("PadNames", "D-pad down"))},
    ButtonNameRow{PadButton::DPadLeft, everywhere(TAMRI_TRANSLATABLE("PadNames", "D-pad left"))},
    ButtonNameRow{PadButton::DPadRight, everywhere(TAMRI_TRANSLATABLE("PadNames", "D-pad right"))},
};

struct AxisNameRow {
    PadAxis axis;
    PadNameRow names;
};

// Both axes of a stick give the same name: LeftX and LeftY are each "Left stick".
constexpr std::array kAxisNames{
    AxisNameRow{PadAxis::LeftX, everywhere(TAMRI_TRANSLATABLE("PadNames", "Left stick"))},
    AxisNameRow{PadAxis::LeftY, everywhere(TAMRI_TRANSLATABLE("PadNames", "Left stick"))},
    AxisNameRow{PadAxis::RightX, everywhere(TAMRI_TRANSLATABLE("PadNames", "Right stick"))},
    AxisNameRow{PadAxis::RightY, everywhere(TAMRI_TRANSLATABLE("PadNames", "Right stick"))},
    AxisNameRow{PadAxis::LeftTrigger, {printed("LT"), printed("L2"), printed("ZL")}},
    AxisNameRow{PadAxis::RightTrigger, {printed("RT"), printed("R2"), printed("ZR")}},
};

} // namespace

std::string padFamilyName(PadFamily family)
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
    // An unknown family borrows the Xbox names for its buttons, but here it gets a neutral name,
    // the only one of the four that is translated.
    return translated(TAMRI_TRANSLATABLE("PadNames", "Game controller"));
}

std::string buttonName(PadFamily family, PadButton button)
{
    // For example, Nintendo with East finds the East row, and of() picks its third phrase, "A";
    // Xbox with East gives "B".
    const auto row = std::find_if(kButtonNames.begin(), kButtonNames.end(),
                                  [button](const ButtonNameRow& r) { return r.button == button; });
    // PadButton::Other has no row, so the search stops at end(), which must not be dereferenced.
    return row == kButtonNames.end() ? std::string{} : translated(row->names.of(family));
}

std::string axisName(PadFamily family, PadAxis axis)
{
    const auto row = std::find_if(kAxisNames.begin(), kAxisNames.end(),
                                  [axis](const AxisNameRow& r) { return r.axis == axis; });
    return row == kAxisNames.end() ? std::string{} : translated(row->names.of(family));
}

} // namespace tamri
